/*
 * Checks how the six division sheets draw their rows, accept or reject them and word their
 * answers, using a random source that is either scripted or seeded. Scripted tests turn wanted
 * caption values into fractions, queue them dividend first, and then compare both the resulting
 * rows and the number of draws. Seeded tests run many loads against a table of ranges, quotient
 * bounds and exactness worked out by hand, separate from the recipes under test. The sheet b1 gets
 * a script of its own because its rows must also differ from their neighbours, which can send the
 * drawing back to an earlier row.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/division/division_kinds.h"
#include "worksheet/numbers.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// The fraction that makes floor(n * R) + m give value.
float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }

// b1's draws, by their caption values.
float tens(int v) { return pick(v / 10, 9, 1); }             // 10 to 90
// Ninety values starting at 10 tens. For 150 the fraction is (15 - 10 + 0.5) / 90, about 0.061,
// and floor(5.5) + 10 gives 15 again. The added half aims at the middle of a step, so float
// rounding cannot tip the draw into a neighbour.
float hundredsOfTens(int v) { return pick(v / 10, 90, 10); } // 100 to 990
// Eight values starting at 2 tens: 40 becomes 2.5 / 8 = 0.3125, which draws back as floor(2.5) + 2
// = 4.
float tenDivisor(int v) { return pick(v / 10, 8, 2); }       // 20 to 90

// Each sheet's rules by its code, as the tests' tables name them.
const DivisionSheet& sheet(const QString& code)
{
    // Built on the first call and kept. It stores addresses, so the sheets returned by B1() to
    // B6() must outlive it. An unknown code makes at() throw instead of adding an empty entry.
    static const std::map<QString, const DivisionSheet*> sheets{
        {"b1", &division::B1()}, {"b2", &division::B2()}, {"b3", &division::B3()},
        {"b4", &division::B4()}, {"b5", &division::B5()}, {"b6", &division::B6()}};
    return *sheets.at(code);
}

// Points into the sheet's own recipe list, so nothing is to be freed. A row outside the list
// throws.
const RowRecipe* recipe(const QString& code, int row) { return &sheet(code).recipes.at(size_t(row)); }

// Reads a caption back as a whole number through the program's own text conversion.
qint32 num(const QString& s) { return RoundToInt32(TextValue(s)); }

// Both ends are inclusive, and steps are counted from lo: {10, 90, 10} holds 40 but not 45.
struct Range {
    int lo, hi, step;
    bool holds(int v) const { return v >= lo && v <= hi && (v - lo) % step == 0; }
};

// What every accepted row must look like, worked out by hand from the rules.
struct RowShape {
    Range dividend, divisor;
    // Inclusive bounds on the whole-number quotient, with the remainder dropped.
    int qLo, qHi;
    int exact;   // 1 divides exactly, 0 never does, -1 either
};

const Range kTens{10, 90, 10}, kTenDivisor{20, 90, 10}, kHundredsOfTens{100, 990, 10};
const Range k2{10, 99, 1}, k3{100, 999, 1}, k4{1000, 9999, 1};

// Returns ten shapes, indexed by row. A change to a sheet's rules has to be worked out again here
// by hand, not copied from the recipe, or the check loses its independence.
std::vector<RowShape> shapes(const QString& code)
{
    auto blocks = [](RowShape a, RowShape b) { return std::vector<RowShape>{a, a, a, a, a, b, b, b, b, b}; };
    if (code == "b1") {
        // Equal numbers are rejected in the first block, so its exact quotients start at 2 and end
        // at 80 ÷ 20 = 4. In the second block the smallest is 180 ÷ 90 = 2 and the largest 980 ÷
        // 20 = 49.
        RowShape a{kTens, kTenDivisor, 2, 4, 1}, b{kHundredsOfTens, kTenDivisor, 2, 49, 1};
        // With a remainder required, the quotient may fall to 1, as in 50 ÷ 40 or 100 ÷ 90. The
        // upper ends are 90 ÷ 20 = 4 remainder 10 and 990 ÷ 20 = 49 remainder 10.
        RowShape c{kTens, kTenDivisor, 1, 4, 0}, d{kHundredsOfTens, kTenDivisor, 1, 49, 0};
        return {a, a, b, b, b, c, c, d, d, d};
    }
    // The second block's bounds follow from its narrow ranges: 71 ÷ 39 gives 1 and 99 ÷ 10 gives
    // 9.
    if (code == "b2") return blocks({k2, k2, 1, 9, -1}, {{71, 99, 1}, {10, 39, 1}, 1, 9, -1});
    if (code == "b3") return blocks({k3, k2, 1, 9, -1}, {k3, k2, 11, 99, -1});
    if (code == "b4") return blocks({k4, k2, 101, 999, -1}, {k4, k2, 10, 99, -1});
    if (code == "b5") return blocks({k4, k3, 11, 99, -1}, {k4, k3, 1, 9, -1});
    // Reached for b6, and for any code not matched above. Its ten rows have one shape each, mostly
    // repeating those of the other sheets.
    return {{kHundredsOfTens, kTenDivisor, 10, 49, 1}, {kHundredsOfTens, kTenDivisor, 1, 49, 0},
            {k2, k2, 1, 9, -1}, {{71, 99, 1}, {10, 39, 1}, 1, 9, -1},
            {k3, k2, 1, 9, -1}, {k3, k2, 11, 99, -1},
            {k4, k2, 101, 999, -1}, {k4, k2, 10, 99, -1},
            {k4, k3, 11, 99, -1}, {k4, k3, 1, 9, -1}};
}

} // namespace

// Qt Test pairs each function ending in _data with the test of the same name and runs that test
// once per row.
class DivisionRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Block A rejects on the text test and on the remainder, then redraws row 1
    // for a repeated dividend and for a repeated divisor; block B resumes at its
    // second row on a repeat, also when the third row repeats the first;
    // blocks C and D likewise with a remainder required.
    void b1ScriptedDrawsExerciseEveryTestAndRedraw()
    {
        doubles::TestServices services;
        // Queues one try in the order the drawing code consumes it, dividend and then divisor.
        // Swapping the two would feed each fraction to the wrong range.
        auto pair = [&](float a, float b) { services.random.script.push_back(a), services.random.script.push_back(b); };
        // Row 0: 30÷40 fails as text, 50÷20 leaves a remainder, 60÷20 is taken.
        pair(tens(30), tenDivisor(40));
        pair(tens(50), tenDivisor(20));
        pair(tens(60), tenDivisor(20));
        // Row 1: 60÷30 repeats the dividend, 80÷20 the divisor, 90÷30 is taken.
        pair(tens(60), tenDivisor(30));
        pair(tens(80), tenDivisor(20));
        pair(tens(90), tenDivisor(30));
        // Row 2: 150÷20 leaves a remainder, 160÷40 is taken.
        pair(hundredsOfTens(150), tenDivisor(20));
        pair(hundredsOfTens(160), tenDivisor(40));
        // Row 3: 240÷40 repeats row 2's divisor, so row 3 again: 240÷30.
        pair(hundredsOfTens(240), tenDivisor(40));
        pair(hundredsOfTens(240), tenDivisor(30));
        // Row 4: 120÷40 repeats row 2: back to row 3 (300÷50), row 4 350÷50
        // repeats row 3: back again (180÷90), then row 4 300÷30, now free.
        pair(hundredsOfTens(120), tenDivisor(40));
        pair(hundredsOfTens(300), tenDivisor(50));
        pair(hundredsOfTens(350), tenDivisor(50));
        pair(hundredsOfTens(180), tenDivisor(90));
        pair(hundredsOfTens(300), tenDivisor(30));
        // Row 5: 40÷20 is exact, 20÷30 fails as text, 70÷20 is taken.
        pair(tens(40), tenDivisor(20));
        pair(tens(20), tenDivisor(30));
        pair(tens(70), tenDivisor(20));
        // Row 6: 70÷30 repeats the dividend, 50÷20 the divisor, 50÷40 is taken.
        pair(tens(70), tenDivisor(30));
        pair(tens(50), tenDivisor(20));
        pair(tens(50), tenDivisor(40));
        // Row 7: 400÷20 is exact, 410÷20 is taken.
        pair(hundredsOfTens(400), tenDivisor(20));
        pair(hundredsOfTens(410), tenDivisor(20));
        // Row 8: 330÷20 repeats row 7, then 330÷40.
        pair(hundredsOfTens(330), tenDivisor(20));
        pair(hundredsOfTens(330), tenDivisor(40));
        // Row 9: 990÷20 repeats row 7: back to row 8 (770÷60), then row 9 990÷40.
        pair(hundredsOfTens(990), tenDivisor(20));
        pair(hundredsOfTens(770), tenDivisor(60));
        pair(hundredsOfTens(990), tenDivisor(40));
        // Taken before the drawing starts, so the count holds even if drawing uses up the script.
        // The 28 pairs make 56 fractions.
        const long scripted = static_cast<long>(services.random.script.size());

        const DivisionRows rows = DrawDivisionRows(division::B1());

        QStringList got;
        for (const DivisionProblem& p : rows)
            got << p.dividend + "÷" + p.divisor;
        QCOMPARE(got.join(' '), QString("60÷20 90÷30 160÷40 180÷90 300÷30 70÷20 50÷40 410÷20 770÷60 990÷40"));
        // Equal counts show that every scripted fraction was used and no further one was asked
        // for. A redraw that resumed at the wrong row would shift the pairs or change this count.
        QCOMPARE(services.random.draws, scripted);
    }

    // Each recipe's test on hand-picked captions, the strict bounds included.
    void acceptanceTests_data()
    {
        // The order of the columns must match the order in which add streams its values, and the
        // names must match those fetched in the test.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<bool>("accepted");
        auto add = [](const char* name, const char* code, int row, const char* a, const char* b, bool ok) {
            QTest::newRow(name) << QString(code) << row << QString(a) << QString(b) << ok;
        };
        add("b1 A exact", "b1", 1, "80", "40", true);
        add("b1 A equal", "b1", 0, "40", "40", false);
        add("b1 A smaller", "b1", 0, "20", "40", false);
        add("b1 A remainder", "b1", 1, "90", "20", false);
        add("b1 B exact", "b1", 3, "100", "50", true);
        // As text "180" sorts before "90", so this pair would fail the first block's text test. It
        // passes here because this block asks just for exact division.
        add("b1 B smaller quotient 2 not text-tested", "b1", 4, "180", "90", true);
        add("b1 B remainder", "b1", 2, "110", "20", false);
        add("b1 C remainder", "b1", 6, "50", "40", true);
        add("b1 C exact", "b1", 5, "80", "40", false);
        add("b1 C smaller", "b1", 5, "30", "40", false);
        add("b1 D remainder", "b1", 9, "110", "20", true);
        add("b1 D exact", "b1", 7, "120", "20", false);
        add("b2 first", "b2", 0, "57", "12", true);
        add("b2 first equal", "b2", 4, "33", "33", false);
        add("b2 first smaller", "b2", 2, "12", "57", false);
        add("b2 second", "b2", 5, "71", "39", true);
        add("b2 second dividend 70", "b2", 7, "70", "12", false);
        add("b2 second divisor 40", "b2", 9, "80", "40", false);
        // 989 ÷ 99 is 9 remainder 98, the last dividend before the quotient reaches 10.
        add("b3 first quotient 9", "b3", 0, "989", "99", true);
        add("b3 first quotient 10", "b3", 3, "999", "99", false);
        // A quotient of exactly 10 fits neither block of b3: the first stops at 9 and the second
        // starts at 11.
        add("b3 second quotient 10", "b3", 5, "500", "50", false);
        add("b3 second quotient 11", "b3", 8, "561", "51", true);
        add("b4 first quotient 100", "b4", 0, "5000", "50", false);
        add("b4 first quotient 101", "b4", 1, "5050", "50", true);
        // 1000 ÷ 99 is 10 remainder 10. Unlike b3's second block, this one does admit a quotient
        // of 10.
        add("b4 second quotient 10", "b4", 5, "1000", "99", true);
        add("b4 second quotient 100", "b4", 6, "9900", "99", false);
        add("b5 first quotient 10", "b5", 0, "5000", "500", false);
        add("b5 first quotient 11", "b5", 2, "5500", "500", true);
        add("b5 first quotient 99", "b5", 4, "9999", "100", true);
        add("b5 second quotient 10", "b5", 5, "1000", "100", false);
        add("b5 second quotient 9", "b5", 9, "9989", "999", true);
        add("b6 0 700/70", "b6", 0, "700", "70", true);
        add("b6 0 200/20", "b6", 0, "200", "20", true);
        add("b6 0 980/20", "b6", 0, "980", "20", true);
        // The text comparison demands a quotient of at least 10 here: "180" sorts before "90" and
        // "120" before "20", while "200" sorts after "20".
        add("b6 0 180/90 text", "b6", 0, "180", "90", false);
        add("b6 0 120/20 text", "b6", 0, "120", "20", false);
        add("b6 0 remainder", "b6", 0, "710", "70", false);
        add("b6 1 exact", "b6", 1, "400", "20", false);
        add("b6 1 remainder", "b6", 1, "410", "20", true);
        add("b6 2 greater", "b6", 2, "21", "20", true);
        add("b6 2 equal", "b6", 2, "20", "20", false);
        add("b6 3 wide", "b6", 3, "71", "39", true);
        add("b6 3 divisor 40", "b6", 3, "99", "40", false);
        add("b6 4 quotient 10", "b6", 4, "990", "99", false);
        add("b6 5 quotient 10", "b6", 5, "990", "99", false);
        add("b6 5 quotient 11", "b6", 5, "990", "90", true);
        add("b6 6 quotient 100", "b6", 6, "5000", "50", false);
        add("b6 7 quotient 100", "b6", 7, "5000", "50", false);
        // 4999 ÷ 50 is 99 remainder 49, one below the rejected 5000 ÷ 50.
        add("b6 7 quotient 99", "b6", 7, "4999", "50", true);
        add("b6 8 quotient 10", "b6", 8, "1000", "100", false);
        add("b6 8 quotient 99", "b6", 8, "9999", "100", true);
        add("b6 9 quotient 9", "b6", 9, "9989", "999", true);
        add("b6 9 quotient 10", "b6", 9, "9990", "999", false);
    }
    void acceptanceTests()
    {
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(bool, accepted);
        const RowRecipe* r = recipe(code, row);
        QVERIFY(r);
        // Calls the row's own test directly, so rules between rows, such as b1's ban on repeated
        // divisors, play no part.
        QCOMPARE(r->accepted(dividend, divisor), accepted);
    }

    // The smallest and the largest fraction give the ends of every range; the
    // largest single-precision fraction must not reach past them (b1's divisor
    // must never become 100).
    void drawRangesEnds()
    {
        doubles::TestServices services;
        // The float just below 1. If a product were rounded up, the range would gain a value: b1's
        // divisor ends at floor(8 × R) + 2 = 9 tens, but a product of 8 would make it 100.
        const float largest = std::nextafter(1.0f, 0.0f);
        for (const QString code : {"b1", "b2", "b3", "b4", "b5", "b6"}) {
            const std::vector<RowShape> expect = shapes(code);
            for (int row = 0; row < 10; ++row) {
                const RowRecipe* r = recipe(code, row);
                QVERIFY(r);
                const RowShape& s = expect[static_cast<size_t>(row)];
                // b2's second block narrows its numbers by its test, not its draw.
                const Range dividend = (s.dividend.lo == 71) ? k2 : s.dividend;
                const Range divisor = (s.divisor.hi == 39) ? k2 : s.divisor;
                // Each caption takes one fraction, so the first two give both lower ends and the
                // last two both upper ends. Assigning a new list also discards anything left from
                // the previous row.
                services.random.script = {0.0f, 0.0f, largest, largest};
                QCOMPARE(num(DrawCaption(r->dividend)), dividend.lo);
                QCOMPARE(num(DrawCaption(r->divisor)), divisor.lo);
                QCOMPARE(num(DrawCaption(r->dividend)), dividend.hi);
                QCOMPARE(num(DrawCaption(r->divisor)), divisor.hi);
            }
        }
    }

    // One rejected try and one accepted try per row on the sheets without
    // keep-apart rules: the dividend is drawn before the divisor, a rejected
    // try is drawn anew in full, and nothing else is drawn.
    void scriptedRowsRedrawRejectedTries_data()
    {
        // b1 is absent because its repeats can redraw earlier rows, which would break the fixed
        // two tries per row.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("tries");   // "a/b rejected;c/d accepted" per row
        auto blocks = [](const char* first, const char* second) {
            QStringList l;
            for (int i = 0; i < 5; ++i) l << first;
            for (int i = 0; i < 5; ++i) l << second;
            return l;
        };
        QTest::newRow("b2") << QString("b2") << blocks("33/33;57/12", "99/40;71/39");
        QTest::newRow("b3") << QString("b3") << blocks("999/99;989/99", "500/50;561/51");
        QTest::newRow("b4") << QString("b4") << blocks("5000/50;5050/50", "9900/99;1000/99");
        QTest::newRow("b5") << QString("b5") << blocks("5000/500;9999/100", "9990/999;9989/999");
        QTest::newRow("b6") << QString("b6")
                            << QStringList{"180/90;980/20", "400/20;410/20", "20/20;21/20", "70/12;71/39",
                                           "990/99;989/99", "990/99;990/90", "5000/50;5050/50",
                                           "5000/50;4999/50", "1000/100;9999/100", "9990/999;9989/999"};
    }
    void scriptedRowsRedrawRejectedTries()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, tries);
        // Works on step positions, so the range's offset is left out: 410 in 100 to 990 by tens is
        // position 31 of 90, giving 31.5 / 90 = 0.35.
        doubles::TestServices services;
        // The fraction for a caption value, from the ranges worked out by hand.
        auto fractionFor = [](int v, const Range& r) { return pick((v - r.lo) / r.step, (r.hi - r.lo) / r.step + 1, 0); };
        const std::vector<RowShape> expect = shapes(code);
        QStringList accepted;
        for (int row = 0; row < 10; ++row) {
            Range dividend = expect[row].dividend, divisor = expect[row].divisor;
            // Rejected tries such as 70/12 lie outside the narrow range, so the fraction must be
            // computed from the full 10 to 99 that is actually drawn.
            if (dividend.lo == 71) dividend = k2;
            if (divisor.hi == 39) divisor = k2;
            for (const QString& t : tries[row].split(';')) {
                const QStringList ab = t.split('/');
                services.random.script.push_back(fractionFor(ab[0].toInt(), dividend));
                services.random.script.push_back(fractionFor(ab[1].toInt(), divisor));
            }
            // The part after the semicolon is the try that must survive.
            accepted << tries[row].split(';').last();
        }
        const DivisionRows rows = DrawDivisionRows(sheet(code));
        QStringList got;
        for (const DivisionProblem& p : rows)
            got << p.dividend + "/" + p.divisor;
        QCOMPARE(got, accepted);
        // Ten rows, two tries each and two numbers per try make 40. A redraw of the divisor alone
        // would lower the count.
        QCOMPARE(services.random.draws, 40L);
    }

    // Many loads from the pseudo-random source: every row keeps its ranges,
    // its quotient bounds and its exactness rule, and b1's blocks stay apart.
    void manyLoadsKeepTheRules()
    {
        doubles::TestServices services;
        // The complete set for b1's first block: multiples of ten up to 90 that divide exactly by
        // a smaller divisor of 20 or more.
        const std::set<QString> b1FirstPairs{"40/20", "60/20", "80/20", "60/30", "90/30", "80/40"};
        std::set<QString> seenFirstPairs;
        for (const QString code : {"b1", "b2", "b3", "b4", "b5", "b6"}) {
            const std::vector<RowShape> expect = shapes(code);
            for (unsigned long long load = 0; load < 400; ++load) {
                // Loads restart from fixed states, 1, 7920, 15839 and so on, so the place printed
                // on failure identifies the draw.
                services.random.state = load * 7919 + 1;
                const DivisionRows rows = DrawDivisionRows(sheet(code));
                for (int i = 0; i < 10; ++i) {
                    const RowShape& s = expect[static_cast<size_t>(i)];
                    const qint32 a = num(rows[i].dividend), b = num(rows[i].divisor);
                    const QString where = QString("%1 load %2 row %3: %4/%5").arg(code).arg(load).arg(i).arg(a).arg(b);
                    // Must come before the divisions below: it returns from the test on a bad
                    // divisor, and all allowed divisors are 10 or more, so none divides by zero.
                    QVERIFY2(s.dividend.holds(a) && s.divisor.holds(b), qPrintable(where));
                    QVERIFY2(a / b >= s.qLo && a / b <= s.qHi, qPrintable(where));
                    if (s.exact >= 0)
                        QVERIFY2((a % b == 0) == (s.exact == 1), qPrintable(where));
                    // Converting the number back must give the same text, which rules out captions
                    // with leading zeros or stray spaces.
                    QVERIFY2(PlainText(a) == rows[i].dividend && PlainText(b) == rows[i].divisor, qPrintable(where));
                }
                if (code == "b1") {
                    seenFirstPairs.insert(rows[0].dividend + "/" + rows[0].divisor);
                    // In b1's two-row blocks, rows 0 and 1 and rows 5 and 6, neither number may
                    // repeat.
                    for (int first : {0, 5}) {
                        QVERIFY(rows[first].dividend != rows[first + 1].dividend);
                        QVERIFY(rows[first].divisor != rows[first + 1].divisor);
                    }
                    // In the three-row blocks the divisors must all differ, including first
                    // against third. Dividends may repeat there.
                    for (int first : {2, 7}) {
                        const std::set<QString> divisors{rows[first].divisor, rows[first + 1].divisor, rows[first + 2].divisor};
                        QCOMPARE(divisors.size(), size_t(3));
                    }
                    QVERIFY(b1FirstPairs.count(rows[1].dividend + "/" + rows[1].divisor));
                    QVERIFY(b1FirstPairs.count(rows[0].dividend + "/" + rows[0].divisor));
                }
            }
        }
        // Goes beyond membership: each of the six pairs must turn up in row 0 at least once in the
        // 400 loads, so a pair that can no longer be drawn is noticed.
        QCOMPARE(seenFirstPairs, b1FirstPairs);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("answer");
        // Rows that require exact division show the quotient alone, after a leading space that
        // belongs to the expected text.
        QTest::newRow("b1 exact") << "b1" << 0 << "80" << "20" << " 4";
        QTest::newRow("b1 exact row 4") << "b1" << 4 << "980" << "20" << " 49";
        QTest::newRow("b1 remainder") << "b1" << 5 << "50" << "40" << " 1あまり 10";
        QTest::newRow("b1 row 9") << "b1" << 9 << "990" << "40" << " 24あまり 30";
        QTest::newRow("b2 57/12") << "b2" << 0 << "57" << "12" << " 4あまり 9";
        // This row allows both outcomes, so the remainder is written even when it is 0. The row's
        // rule decides the wording, not the division's result.
        QTest::newRow("b2 remainder 0") << "b2" << 3 << "80" << "20" << " 4あまり 0";
        QTest::newRow("b4 remainder 0") << "b4" << 1 << "5000" << "40" << " 125あまり 0";
        // 9 × 999 = 8991 leaves 998, the largest remainder this divisor can have.
        QTest::newRow("b5") << "b5" << 6 << "9989" << "999" << " 9あまり 998";
        QTest::newRow("b6 exact") << "b6" << 0 << "540" << "20" << " 27";
        QTest::newRow("b6 row 1") << "b6" << 1 << "410" << "20" << " 20あまり 10";
        QTest::newRow("b6 remainder 0") << "b6" << 2 << "20" << "10" << " 2あまり 0";
        QTest::newRow("b6 row 6") << "b6" << 6 << "9999" << "99" << " 101あまり 0";
    }
    void answers()
    {
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, answer);
        // The answer is formed from the sheet, the row and the two captions, with no random source
        // set up. The row index must be the real one, since it selects the wording.
        QCOMPARE(DivisionAnswer(sheet(code), row, {dividend, divisor}), answer);
    }
};

VORNIKEL_TEST_MAIN(DivisionRulesTest)
#include "division_rules_test.moc"
