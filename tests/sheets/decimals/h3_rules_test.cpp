#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/decimals/h3_rules.h"
#include "sheets/decimals/h3_checks.h"

#include <cmath>
#include <set>

using namespace h3checks;

class H3RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each test of each block rejects a try once; a rejected try is drawn
    // anew in full (b first, then c), and nothing else is drawn.
    void scriptedDrawsHitEveryTest()
    {
        doubles::TestServices services;
        auto& r = services.random;
        scriptTry(r, 0, 10, 5);     // b not above 10
        scriptTry(r, 0, 123, 2);    // c not above 2
        scriptTry(r, 0, 120, 7);    // a whole dividend
        scriptTry(r, 0, 126, 7);    // 12.6 / 7 leaves no remainder in tenths
        scriptTry(r, 0, 959, 12);
        scriptTry(r, 1, 11, 12);    // the least b and a dividend below its divisor
        scriptTry(r, 2, 22, 3);     // the least divisor
        scriptTry(r, 3, 999, 14);
        scriptTry(r, 4, 997, 3);
        scriptTry(r, 5, 100, 50);   // b not above 100
        scriptTry(r, 5, 1234, 10);  // the divisor 10
        scriptTry(r, 5, 1200, 12);  // 12 / 12 leaves no remainder in hundredths
        scriptTry(r, 5, 1234, 56);
        scriptTry(r, 6, 101, 11);   // the least b and c
        scriptTry(r, 7, 1230, 40);  // one decimal only
        scriptTry(r, 8, 1200, 35);  // no decimal
        scriptTry(r, 9, 9999, 129); // the largest b and c
        const long scripted = static_cast<long>(r.script.size());

        H3Problem rows[10];
        for (int i = 0; i < 10; ++i)
            rows[i] = DrawH3Row(i);

        QStringList problems, answers;
        for (int i = 0; i < 10; ++i) {
            problems << rows[i].dividend + "÷" + rows[i].divisor;
            answers << H3Answer(i, rows[i].dividend, rows[i].divisor);
        }
        QCOMPARE(r.draws, scripted);
        QCOMPARE(problems, (QStringList{"95.9÷12", "1.1÷12", "2.2÷3", "99.9÷14", "99.7÷3",
                                        "12.34÷56", "1.01÷11", "12.3÷40", "12÷35", "99.99÷129"}));
        QCOMPARE(answers, (QStringList{" 7.9\u3000あまり 1.1", " 0\u3000あまり 1.1", " 0.7\u3000あまり 0.1",
                                       " 7.1\u3000あまり 0.5", " 33.2\u3000あまり 0.1",
                                       "0.22", "0.09", "0.31", "0.34", "0.78"}));
    }

    // The smallest and the largest fraction give the ends of the draws; the
    // largest must not reach past them (no b of 1000 or 10000, no c of 15 or 130).
    void drawEnds()
    {
        doubles::TestServices services;
        const float largest = std::nextafter(1.0f, 0.0f);
        auto& r = services.random;
        // Row 0: 0/1 is rejected, then the largest try 99.9 / 14 is taken.
        r.script = {0.0f, 0.0f, largest, largest};
        H3Problem p = DrawH3Row(0);
        QCOMPARE(p.dividend + "÷" + p.divisor, QString("99.9÷14"));
        // Row 5: 0/10 is rejected, then 99.99 / 129.
        r.script = {0.0f, 0.0f, largest, largest};
        p = DrawH3Row(5);
        QCOMPARE(p.dividend + "÷" + p.divisor, QString("99.99÷129"));
        QCOMPARE(r.draws, 8L);
    }

    void acceptance_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first 1.1/3") << 0 << 11 << 3 << true;
        QTest::newRow("first b 10") << 4 << 10 << 3 << false;
        QTest::newRow("first c 2") << 1 << 11 << 2 << false;
        QTest::newRow("first c 1") << 2 << 11 << 1 << false;
        QTest::newRow("first whole 2.0") << 3 << 20 << 3 << false;
        QTest::newRow("first exact 2.1/3") << 0 << 21 << 3 << false;
        QTest::newRow("first 99.9/14") << 4 << 999 << 14 << true;
        QTest::newRow("second 1.01/11") << 5 << 101 << 11 << true;
        QTest::newRow("second b 100") << 9 << 100 << 11 << false;
        QTest::newRow("second c 10") << 6 << 1001 << 10 << false;
        QTest::newRow("second exact 1.21/11") << 7 << 121 << 11 << false;
        QTest::newRow("second whole 12 kept") << 8 << 1200 << 35 << true;
        QTest::newRow("second 99.99/129") << 9 << 9999 << 129 << true;
    }
    void acceptance()
    {
        QFETCH(int, row);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(bool, accepted);
        QCOMPARE(H3TryAccepted(row, b, c), accepted);
    }

    // Worked examples, and the captions that read back a hair below their
    // value (2.03 is 2.0299...): the dividend is scaled by rounding, and the
    // cut-off thousandths are rounded, not the floating quotient.
    void answers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("answer");
        QTest::newRow("95.9/12") << 0 << "95.9" << "12" << " 7.9\u3000あまり 1.1";
        QTest::newRow("1.1/12") << 1 << "1.1" << "12" << " 0\u3000あまり 1.1";
        QTest::newRow("2.2/3") << 2 << "2.2" << "3" << " 0.7\u3000あまり 0.1";
        QTest::newRow("whole quotient") << 3 << "12.1" << "12" << " 1\u3000あまり 0.1";
        QTest::newRow("whole remainder") << 4 << "23.4" << "14" << " 1.6\u3000あまり 1";
        QTest::newRow("12.34/56") << 5 << "12.34" << "56" << "0.22";
        QTest::newRow("6.96/16 half up") << 6 << "6.96" << "16" << "0.44";
        QTest::newRow("1.01/11") << 7 << "1.01" << "11" << "0.09";
        QTest::newRow("12.01/12 loses zeros") << 8 << "12.01" << "12" << "1";
        QTest::newRow("1.01/129 least") << 9 << "1.01" << "129" << "0.01";
        QTest::newRow("99.98/11 largest") << 5 << "99.98" << "11" << "9.09";
        QTest::newRow("2.03/14 scaled by rounding") << 6 << "2.03" << "14" << "0.15";
        QTest::newRow("1.14/12 cut-off thousandths") << 7 << "1.14" << "12" << "0.1";
        QTest::newRow("16.06/44 scaled by rounding") << 8 << "16.06" << "44" << "0.37";
        // No caption the load writes reads as 0; one that did gives no answer, not a fault.
        QTest::newRow("divisor 0, first block") << 0 << "95.9" << "0" << "";
        QTest::newRow("divisor 0, second block") << 5 << "12.34" << "" << "";
    }
    void answers()
    {
        QFETCH(int, row);
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, answer);
        QCOMPARE(H3Answer(row, dividend, divisor), answer);
    }

    // Every accepted try of the first block: its captions are the drawn
    // numbers written exactly, and its answer is the division worked in
    // whole tenths. Only six pairs have a quotient of 0.
    void everyFirstBlockTry()
    {
        std::set<QString> zeroQuotients;
        int accepted = 0;
        for (int b = 0; b < 1000; ++b) {
            for (int c = 1; c <= 14; ++c) {
                if (!H3TryAccepted(0, b, c))
                    continue;
                ++accepted;
                const QString dividend = H3DividendCaption(0, b);
                const QString where = QString("%1/%2").arg(b).arg(c);
                QVERIFY2(scaledCount(dividend, 1) == b && !dividend.endsWith('0'), qPrintable(where));
                const QString answer = H3Answer(0, dividend, QString::number(c));
                QVERIFY2(answer == remainderAnswer(b, c), qPrintable(where + " " + answer));
                if (b / c == 0)
                    zeroQuotients.insert(dividend + "/" + QString::number(c));
            }
        }
        QVERIFY(accepted > 0);
        QCOMPARE(zeroQuotients, (std::set<QString>{"1.1/12", "1.1/13", "1.1/14", "1.2/13", "1.2/14", "1.3/14"}));
    }

    // Every accepted try of the second block, likewise in whole hundredths.
    void everySecondBlockTry()
    {
        int accepted = 0;
        for (int c = 10; c <= 129; ++c) {
            const QString divisor = QString::number(c);
            for (int b = 0; b < 10000; ++b) {
                if (!H3TryAccepted(9, b, c))
                    continue;
                ++accepted;
                const QString dividend = H3DividendCaption(9, b);
                if (scaledCount(dividend, 2) != b)
                    QFAIL(qPrintable(QString("caption %1 of %2").arg(dividend).arg(b)));
                const QString answer = H3Answer(9, dividend, divisor);
                if (answer != roundedAnswer(b, c))
                    QFAIL(qPrintable(QString("%1/%2 gave %3, not %4").arg(dividend, divisor, answer, roundedAnswer(b, c))));
            }
        }
        QVERIFY(accepted > 0);
    }

    // Many loads from the pseudo-random source: every row keeps its block's
    // ranges and tests, every divisor of a block turns up, and the answers
    // equal the division worked in whole numbers.
    void manyLoads()
    {
        doubles::TestServices services;
        std::set<qint64> firstDivisors, secondDivisors;
        bool sawShortSecondDividend = false;
        for (unsigned long long load = 0; load < 1500; ++load) {
            services.random.state = load * 104729 + 7;
            H3Problem rows[10];
            for (int i = 0; i < 10; ++i)
                rows[i] = DrawH3Row(i);
            for (int i = 0; i < 10; ++i) {
                const H3Problem& p = rows[i];
                const QString where = QString("load %1 row %2: %3/%4").arg(load).arg(i).arg(p.dividend, p.divisor);
                const qint64 c = scaledCount(p.divisor, 0);
                const QString answer = H3Answer(i, p.dividend, p.divisor);
                if (i < 5) {
                    const qint64 t = scaledCount(p.dividend, 1);
                    QVERIFY2(t >= 11 && t <= 999 && t % 10 != 0 && p.dividend.contains('.'), qPrintable(where));
                    QVERIFY2(c >= 3 && c <= 14 && t % c != 0, qPrintable(where));
                    QVERIFY2(answer == remainderAnswer(t, c), qPrintable(where + " " + answer));
                    QVERIFY2(answer.startsWith(' '), qPrintable(where));
                    firstDivisors.insert(c);
                } else {
                    const qint64 h = scaledCount(p.dividend, 2);
                    QVERIFY2(h >= 101 && h <= 9999, qPrintable(where));
                    QVERIFY2(c >= 11 && c <= 129 && h % c != 0, qPrintable(where));
                    QVERIFY2(answer == roundedAnswer(h, c), qPrintable(where + " " + answer));
                    sawShortSecondDividend = sawShortSecondDividend || h % 10 == 0;
                    secondDivisors.insert(c);
                }
            }
        }
        QCOMPARE(firstDivisors.size(), size_t(12));
        QCOMPARE(secondDivisors.size(), size_t(119));
        QVERIFY(sawShortSecondDividend);
    }
};

VORNIKEL_TEST_MAIN(H3RulesTest)
#include "h3_rules_test.moc"
