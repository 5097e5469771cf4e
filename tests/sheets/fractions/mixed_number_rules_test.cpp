#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/fractions/fraction_captions.h"
#include "sheets/fractions/mixed_number_rules.h"

#include <set>

using namespace fractiontest;

namespace {

float hundred(int v) { return pick(v, 100, 0); }
float ten(int v) { return pick(v, 10, 0); }

QStringList rowTexts(const FractionRows& rows)
{
    QStringList l;
    for (const FractionCaptions& r : rows)
        l << (r.whole.isEmpty() ? QString() : r.whole + " ") + r.numerator + "/" + r.denominator;
    return l;
}

} // namespace

class MixedNumberRulesTest : public QObject {
    Q_OBJECT
private slots:
    // g1: each fixed row rejects a numerator below its denominator (the
    // bound itself is taken); rows 8-9 reject denominators 0 and 1 before any
    // numerator, then numerators below the drawn denominator.
    void improperScriptedDraws()
    {
        doubles::TestServices services;
        auto& s = services.random.script;
        const int fixed[8] = {4, 2, 6, 9, 7, 3, 8, 5};
        for (int i = 0; i < 8; ++i)
            for (int v : {fixed[i] - 1, fixed[i]})
                s.push_back(hundred(v));
        for (float f : {ten(0), ten(1), ten(5), hundred(4), hundred(12)})
            s.push_back(f);
        for (float f : {ten(9), hundred(0), hundred(8), hundred(99)})
            s.push_back(f);
        const long scripted = static_cast<long>(s.size());
        const FractionRows rows = DrawImproperRows();
        QCOMPARE(rowTexts(rows), (QStringList{"4/4", "2/2", "6/6", "9/9", "7/7", "3/3", "8/8", "5/5", "12/5", "99/9"}));
        QCOMPARE(services.random.draws, scripted);
        for (const FractionCaptions& r : rows)
            QCOMPARE(r.bar, kBar);
    }

    // g2: a whole part of 0 is drawn again; rows 0-7 reject numerators 0 and
    // one equal to the denominator; row 4 draws only its whole part; rows 8-9
    // reject a pair with numerator 0, one not below its denominator and one
    // over 0, drawing both again each time.
    void mixedScriptedDraws()
    {
        doubles::TestServices services;
        auto& s = services.random.script;
        const int fixed[8] = {3, 5, 6, 9, 2, 7, 4, 8};
        for (int i = 0; i < 8; ++i) {
            s.push_back(ten(0));
            s.push_back(ten(i + 1));   // whole parts 1..8
            if (i == 4)
                continue;
            for (int v : {0, fixed[i], fixed[i] - 1})
                s.push_back(ten(v));
        }
        for (int v : {0, 9, 3, 0, 4, 4, 0, 1, 9, 8})   // row 8: 9 and pairs 3/0, 4/4, 0/1, 9/8
            s.push_back(ten(v));
        for (int v : {9, 2, 1})                            // row 9: 9 1/2 first time
            s.push_back(ten(v));
        const long scripted = static_cast<long>(s.size());
        const FractionRows rows = DrawMixedRows();
        QCOMPARE(rowTexts(rows), (QStringList{"1 2/3", "2 4/5", "3 5/6", "4 8/9", "5 1/2", "6 6/7",
                                              "7 3/4", "8 7/8", "9 8/9", "9 1/2"}));
        QCOMPARE(services.random.draws, scripted);
    }

    // Many loads: the ranges hold, every accepted value occurs, and the
    // answers agree with the division and multiplication done here.
    void manyLoads()
    {
        doubles::TestServices services;
        std::set<int> improperLate, mixedPairs, improperDenominators;
        for (unsigned long long load = 0; load < 3000; ++load) {
            services.random.state = load * 7919 + 3;
            const FractionRows improper = DrawImproperRows();
            const int fixedImproper[8] = {4, 2, 6, 9, 7, 3, 8, 5};
            for (int i = 0; i < 10; ++i) {
                const FractionCaptions& r = improper[i];
                const int n = r.numerator.toInt(), d = r.denominator.toInt();
                const QString where = QString("g1 load %1 row %2: %3/%4").arg(load).arg(i).arg(n).arg(d);
                QVERIFY2(r.whole.isEmpty() && r.bar == kBar, qPrintable(where));
                QVERIFY2(i >= 8 ? (d >= 2 && d <= 9) : d == fixedImproper[i], qPrintable(where));
                QVERIFY2(n >= d && n <= 99 && QString::number(n) == r.numerator, qPrintable(where));
                QCOMPARE(ImproperAnswer(r), mixedCaptions(n, d));
                if (i >= 8) {
                    improperLate.insert(d * 100 + n);
                    improperDenominators.insert(d);
                }
            }
            const FractionRows mixed = DrawMixedRows();
            const int fixedMixed[8] = {3, 5, 6, 9, 2, 7, 4, 8};
            for (int i = 0; i < 10; ++i) {
                const FractionCaptions& r = mixed[i];
                const int w = r.whole.toInt(), n = r.numerator.toInt(), d = r.denominator.toInt();
                const QString where = QString("g2 load %1 row %2: %3 %4/%5").arg(load).arg(i).arg(w).arg(n).arg(d);
                QVERIFY2(w >= 1 && w <= 9 && r.bar == kBar, qPrintable(where));
                QVERIFY2(i >= 8 ? (d >= 2 && d <= 9) : d == fixedMixed[i], qPrintable(where));
                QVERIFY2(n >= 1 && n < d && (i != 4 || n == 1), qPrintable(where));
                const FractionCaptions answer = MixedAnswer(r);
                QCOMPARE(answer, caps("", QString::number(w * d + n), r.denominator));
                if (i >= 8)
                    mixedPairs.insert(d * 10 + n);
            }
        }
        // Rows 8-9 of g1: every denominator 2..9 and, over them, many numerators
        // up to 99; rows 8-9 of g2: all 36 proper pairs.
        QCOMPARE(improperDenominators, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(improperLate.count(512) && improperLate.count(550) && improperLate.count(299));
        QCOMPARE(mixedPairs.size(), size_t(36));
    }

    // The worked examples: whole numbers leave the fraction empty, the
    // largest whole part, no reduction, the smallest and largest improper
    // numerators.
    void examples_data()
    {
        QTest::addColumn<bool>("improper");
        QTest::addColumn<FractionCaptions>("problem");
        QTest::addColumn<FractionCaptions>("answer");
        auto g1 = [](const char* name, const char* n, const char* d, FractionCaptions a) {
            QTest::newRow(name) << true << caps("", n, d) << a;
        };
        auto g2 = [](const char* name, const char* w, const char* n, const char* d, FractionCaptions a) {
            QTest::newRow(name) << false << caps(w, n, d) << a;
        };
        g1("4 over 4", "4", "4", caps("1", "", ""));
        g1("even over 2", "50", "2", caps("25", "", ""));
        g1("odd over 2", "51", "2", caps("25", "1", "2"));
        g1("99 over 2", "99", "2", caps("49", "1", "2"));
        g1("12 over 5", "12", "5", caps("2", "2", "5"));
        g1("50 over 5", "50", "5", caps("10", "", ""));
        g2("3 1/2", "3", "1", "2", caps("", "7", "2"));
        g2("1 1/2", "1", "1", "2", caps("", "3", "2"));
        g2("9 8/9", "9", "8", "9", caps("", "89", "9"));
        g2("2 2/4", "2", "2", "4", caps("", "10", "4"));
    }
    void examples()
    {
        QFETCH(bool, improper);
        QFETCH(FractionCaptions, problem);
        QFETCH(FractionCaptions, answer);
        QCOMPARE(improper ? ImproperAnswer(problem) : MixedAnswer(problem), answer);
    }
};

VORNIKEL_TEST_MAIN(MixedNumberRulesTest)
#include "mixed_number_rules_test.moc"
