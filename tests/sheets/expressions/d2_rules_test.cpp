// d2's rules without the window: the draws, each row's test and the answers,
// all against values worked out by hand.
#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/expressions/d2_rules.h"
#include "sheets/expressions/d2_scripted_rows.h"

#include <cmath>
#include <set>

namespace {

using d2test::Four;
using d2test::kSmall;
using Tries = QList<Four>;

// A caption as the load writes it: one blank, then the digits.
int number(const QString& s)
{
    if (s.size() < 2 || s[0] != ' ')
        return -1;
    bool ok = false;
    const int v = s.mid(1).toInt(&ok);
    return ok && QString::number(v) == s.mid(1) ? v : -1;
}

const char* kSigns[10] = {"×＋×", "－×－", "÷－×", "＋÷－", "－×＋", "－＋÷", "－＋÷", "＋×－", "÷－×", "×－÷"};

QString shown(const d2::Problem& p)
{
    return p.a + p.op1 + p.b + p.op2 + p.c + p.op3 + p.d;
}

// An expression as the page shows it, brackets and all, cut down to its
// number and sign captions: the brackets are labels of their own.
QString bare(QString expression)
{
    return expression.remove('(').remove(')');
}

} // namespace

class D2RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every row through its rejecting halves, each rejected try redrawn in
    // full (a, b, c, d in that order), then accepted; row 0 keeps its first
    // try. Row 8's b = c must be rejected before anything divides by b - c.
    void scriptedRowsRejectEveryHalfThenAccept_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Tries>("tries");   // the last one is accepted
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("answer");
        QTest::newRow("row 0 first try") << 0 << Tries{{101, 101, 101, 101}} << " 101× 101＋ 101× 101" << " 20402";
        QTest::newRow("row 1") << 1 << Tries{{27, 3, 9, 2}, {30, 3, 9, 3}, {30, 3, 9, 2}} << " 30－ 3× 9－ 2" << " 1";
        QTest::newRow("row 2") << 2 << Tries{{85, 7, 2, 3}, {84, 7, 2, 6}, {84, 7, 2, 3}} << " 84÷ 7－ 2× 3" << " 6";
        QTest::newRow("row 3") << 3 << Tries{{50, 11, 5, 2}, {50, 10, 5, 3}, {50, 10, 5, 2}, {40, 99, 11, 8}}
                               << " 40＋ 99÷ 11－ 8" << " 41";
        QTest::newRow("row 4") << 4 << Tries{{9, 9, 3, 2}, {9, 4, 3, 2}} << " 9－ 4×( 3＋ 2)" << " 25";
        QTest::newRow("row 5") << 5 << Tries{{30, 20, 10, 3}, {25, 20, 10, 2}, {26, 20, 10, 2}} << " 26－( 20＋ 10÷ 2)" << " 1";
        QTest::newRow("row 6") << 6 << Tries{{10, 20, 11, 10}, {10, 20, 10, 10}, {4, 3, 5, 4}, {5, 3, 5, 4}}
                               << " 5－( 3＋ 5)÷ 4" << " 3";
        QTest::newRow("row 7") << 7 << Tries{{50, 6, 8, 8}, {50, 6, 8, 9}, {50, 6, 9, 8}} << " 50＋ 6×( 9－ 8)" << " 56";
        QTest::newRow("row 8") << 8 << Tries{{60, 20, 20, 5}, {60, 8, 20, 5}, {61, 20, 8, 5}, {60, 20, 8, 5}}
                               << " 60÷( 20－ 8)× 5" << " 25";
        QTest::newRow("row 9") << 9 << Tries{{7, 10, 21, 4}, {7, 3, 21, 7}, {7, 4, 21, 7}} << " 7×( 4－ 21÷ 7)" << " 7";
    }
    void scriptedRowsRejectEveryHalfThenAccept()
    {
        QFETCH(int, row);
        QFETCH(Tries, tries);
        QFETCH(QString, expression);
        QFETCH(QString, answer);
        doubles::TestServices services;
        for (int k = 0; k < tries.size(); ++k) {
            const auto& t = tries[k];
            const bool last = k + 1 == tries.size();
            QCOMPARE(d2::Accepted(row, {t[0], t[1], t[2], t[3]}), last);
            d2test::script(services.random, row, t);
        }
        const d2::Problem p = d2::DrawProblem(row);
        QCOMPARE(services.random.draws, 4L * tries.size());
        QCOMPARE(QString(p.op1 + p.op2 + p.op3), QString(kSigns[row]));
        QCOMPARE(shown(p), bare(expression));
        QCOMPARE(d2::Answer(row, p.a, p.b, p.c, p.d), answer);
    }

    // The boundaries of each test: strict comparisons, remainders, row 6's
    // fractional c / d, and rows 3 and 6 rejecting positive expressions.
    void acceptanceBoundaries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Four>("n");
        QTest::addColumn<bool>("accepted");
        auto add = [](const char* name, int row, Four n, bool ok) {
            QTest::newRow(name) << row << n << ok;
        };
        add("1 a = bc", 1, {27, 3, 9, 2}, false);
        add("1 a - bc = d", 1, {29, 3, 9, 2}, false);
        add("1 a - bc > d", 1, {30, 3, 9, 2}, true);
        add("1 a - bc above d, a below bc", 1, {2, 101, 101, 2}, false);
        add("2 a / b = cd", 2, {84, 7, 3, 4}, false);
        add("2 a / b > cd", 2, {84, 7, 11, 1}, true);
        add("2 remainder", 2, {83, 2, 2, 2}, false);
        add("3 b / c = d", 3, {2, 10, 5, 2}, false);
        add("3 worked example", 3, {50, 10, 5, 3}, false);
        add("3 b / c > d", 3, {2, 100, 10, 9}, true);
        add("4 a = b", 4, {50, 50, 2, 2}, false);
        add("4 a > b", 4, {51, 50, 2, 2}, true);
        add("5 a = b + c / d", 5, {25, 20, 10, 2}, false);
        add("5 remainder", 5, {100, 2, 11, 2}, false);
        add("5 accepted", 5, {101, 99, 11, 11}, true);
        add("6 a = b + c / d whole", 6, {21, 20, 10, 10}, false);
        add("6 worked example 10 20 10 10", 6, {10, 20, 10, 10}, false);
        add("6 a above fraction 4.25", 6, {5, 3, 5, 4}, true);
        add("6 a below fraction 4.25", 6, {4, 3, 5, 4}, false);
        add("6 a above fraction, d does not divide b + c", 6, {5, 3, 6, 4}, false);
        add("7 c = d", 7, {2, 2, 9, 9}, false);
        add("7 c > d", 7, {2, 2, 10, 9}, true);
        add("8 b = c", 8, {60, 20, 20, 5}, false);
        add("8 b < c", 8, {60, 2, 101, 5}, false);
        add("8 remainder", 8, {61, 20, 8, 5}, false);
        add("8 b - c = 1", 8, {61, 21, 20, 5}, true);
        add("9 b = c / d", 9, {7, 3, 21, 7}, false);
        add("9 remainder", 9, {7, 10, 21, 4}, false);
        add("9 b > c / d", 9, {7, 4, 21, 7}, true);
    }
    void acceptanceBoundaries()
    {
        QFETCH(int, row);
        QFETCH(Four, n);
        QFETCH(bool, accepted);
        QCOMPARE(d2::Accepted(row, {n[0], n[1], n[2], n[3]}), accepted);
    }

    // The smallest and the largest fraction give 2 and 101 (11 when small):
    // the largest single-precision fraction must not reach 102 or 12.
    void drawEnds()
    {
        doubles::TestServices services;
        const float largest = std::nextafter(1.0f, 0.0f);
        services.random.script = {0.0f, largest, 0.0f, largest};
        QCOMPARE(d2::DrawNumber(false), 2);
        QCOMPARE(d2::DrawNumber(false), 101);
        QCOMPARE(d2::DrawNumber(true), 2);
        QCOMPARE(d2::DrawNumber(true), 11);
    }

    // A whole load from scripted fractions, written as the source hands them
    // out: a large number is floor(100 R) + 2, a small one floor(10 R) + 2.
    // Eight rows reject their first try and draw all four numbers again.
    // Two of them worked through:
    //   row 2, try 1: 0.945 -> 96; small 0.65 -> 8, 0.15 -> 3, 0.25 -> 4:
    //          96 / 8 = 12 is not above 3 x 4 = 12, rejected;
    //          try 2: 96, 8, 0.35 -> 5, 0.05 -> 2: 12 > 10, so 96÷8－5×2 = 12 - 10 = 2.
    //   row 6, try 1: 0.065 -> 8, 0.045 -> 6, 0.045 -> 6, small 0.15 -> 3:
    //          6 + 6 = 12 divides by 3, but 8 is not above 6 + 6/3 = 8, rejected;
    //          try 2: 0.075 -> 9: 9 > 8, so 9－(6＋6)÷3 = 9 - 4 = 5.
    void aScriptedLoadDrawsEveryRowInTurn()
    {
        struct Scripted {
            QList<float> fractions;   // every try's a, b, c, d
            const char* expression;
            const char* answer;
        };
        const Scripted rows[] = {
            // 52×2 + 101×19 = 104 + 1919; row 0 keeps any try
            {{0.505f, 0.005f, 0.995f, 0.175f}, " 52× 2＋ 101× 19", " 2023"},
            // 50 - 4×10 = 10 is d itself; then 10 > 9
            {{0.485f, 0.025f, 0.085f, 0.085f, 0.485f, 0.025f, 0.085f, 0.075f}, " 50－ 4× 10－ 9", " 1"},
            {{0.945f, 0.65f, 0.15f, 0.25f, 0.945f, 0.65f, 0.35f, 0.05f}, " 96÷ 8－ 5× 2", " 2"},
            // 36÷9 = 4 = d would still leave 30 + 4 - 4 = 30, rejected all the same
            {{0.285f, 0.345f, 0.75f, 0.025f, 0.285f, 0.345f, 0.75f, 0.015f}, " 30＋ 36÷ 9－ 3", " 31"},
            // 12 below 13; then 13 - 12 = 1, times 2 + 3
            {{0.105f, 0.115f, 0.005f, 0.015f, 0.115f, 0.105f, 0.005f, 0.015f}, " 13－ 12×( 2＋ 3)", " 5"},
            // 15 ÷ 2 leaves 1; then 15 ÷ 3 = 5, 40 - 15
            {{0.385f, 0.085f, 0.135f, 0.05f, 0.385f, 0.085f, 0.135f, 0.15f}, " 40－( 10＋ 15÷ 3)", " 25"},
            {{0.065f, 0.045f, 0.045f, 0.15f, 0.075f, 0.045f, 0.045f, 0.15f}, " 9－( 6＋ 6)÷ 3", " 5"},
            // 3 above 2 at once: 2 + 101×1
            {{0.005f, 0.995f, 0.015f, 0.005f}, " 2＋ 101×( 3－ 2)", " 103"},
            // b below c; then 30 ÷ (10 - 5) = 6, times 2
            {{0.285f, 0.035f, 0.085f, 0.005f, 0.285f, 0.085f, 0.035f, 0.005f}, " 30÷( 10－ 5)× 2", " 12"},
            // 10 ÷ 2 = 5 is b itself; then 3 × (6 - 5)
            {{0.015f, 0.035f, 0.085f, 0.05f, 0.015f, 0.045f, 0.085f, 0.05f}, " 3×( 6－ 10÷ 2)", " 3"},
        };
        doubles::TestServices services;
        long scripted = 0;
        for (const Scripted& r : rows) {
            services.random.script.insert(services.random.script.end(), r.fractions.begin(), r.fractions.end());
            scripted += r.fractions.size();
        }
        const d2::Problems problems = d2::DrawProblems();
        QCOMPARE(services.random.draws, scripted);   // nothing drawn past the accepted tries
        QVERIFY(services.random.script.empty());
        for (int i = 0; i < 10; ++i) {
            const d2::Problem& p = problems[static_cast<size_t>(i)];
            const Scripted& r = rows[i];
            QCOMPARE(shown(p), bare(QString::fromUtf8(r.expression)));
            QCOMPARE(QString(p.op1 + p.op2 + p.op3), QString::fromUtf8(kSigns[i]));
            QCOMPARE(d2::Answer(i, p.a, p.b, p.c, p.d), QString(r.answer));
        }
    }

    // Many loads from the pseudo-random source: every caption is a blank and
    // digits within its row's range, and every answer a whole number of at
    // least 1 (a broken test lets a negative, zero or fractional value
    // through).
    void manyLoadsKeepRangesAndWholePositiveAnswers()
    {
        doubles::TestServices services;
        std::array<std::set<int>, 10> seenA;
        int maxAnswer = 0;
        for (unsigned long long load = 0; load < 1500; ++load) {
            services.random.state = load * 104729 + 7;
            const d2::Problems problems = d2::DrawProblems();
            for (int i = 0; i < 10; ++i) {
                const d2::Problem& p = problems[static_cast<size_t>(i)];
                const Four v{number(p.a), number(p.b), number(p.c), number(p.d)};
                const QString where = QString("load %1 row %2: %3").arg(load).arg(i).arg(shown(p));
                for (int k = 0; k < 4; ++k)
                    QVERIFY2(v[k] >= 2 && v[k] <= (kSmall[i][k] ? 11 : 101), qPrintable(where));
                QVERIFY2(QString(p.op1 + p.op2 + p.op3) == kSigns[i], qPrintable(where));
                const QString answer = d2::Answer(i, p.a, p.b, p.c, p.d);
                const int value = number(answer);
                QVERIFY2(value >= 1, qPrintable(where + " = " + answer));
                maxAnswer = std::max(maxAnswer, value);
                seenA[static_cast<size_t>(i)].insert(v[0]);
            }
        }
        // The draws reach across their ranges, not just a corner of them.
        QVERIFY(seenA[0].count(2) && seenA[0].count(101));
        QVERIFY(maxAnswer <= 20402);
    }

    // The answer of every row's worked value, read back from captions as the
    // labels hold them, twice alike.
    void answersFromCaptions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("answer");
        QTest::newRow("0") << 0 << QStringList{" 2", " 3", " 4", " 5"} << " 26";
        QTest::newRow("1 left to right") << 1 << QStringList{" 101", " 2", " 3", " 4"} << " 91";
        QTest::newRow("2") << 2 << QStringList{" 100", " 4", " 2", " 11"} << " 3";
        QTest::newRow("3 b / c first") << 3 << QStringList{" 2", " 100", " 4", " 20"} << " 7";
        QTest::newRow("4") << 4 << QStringList{" 9", " 4", " 3", " 2"} << " 25";
        QTest::newRow("5") << 5 << QStringList{" 101", " 2", " 99", " 11"} << " 90";
        QTest::newRow("6") << 6 << QStringList{" 5", " 3", " 5", " 4"} << " 3";
        QTest::newRow("7") << 7 << QStringList{" 2", " 101", " 101", " 2"} << " 10001";
        QTest::newRow("8") << 8 << QStringList{" 60", " 20", " 8", " 5"} << " 25";
        QTest::newRow("9") << 9 << QStringList{" 101", " 101", " 11", " 11"} << " 10100";
    }
    void answersFromCaptions()
    {
        QFETCH(int, row);
        QFETCH(QStringList, captions);
        QFETCH(QString, answer);
        for (int twice = 0; twice < 2; ++twice)
            QCOMPARE(d2::Answer(row, captions[0], captions[1], captions[2], captions[3]), answer);
    }
};

VORNIKEL_TEST_MAIN(D2RulesTest)
#include "d2_rules_test.moc"
