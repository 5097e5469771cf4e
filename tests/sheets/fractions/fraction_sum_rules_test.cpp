/*
 * Tests the draws and answers of the g3, g4 and g5 sheets in two ways. The scripted tests queue
 * exact picks through tryRow, and expectLoad then compares the sheet's texts and the number of
 * draws, so refused tries are pinned as well as accepted ones. manyLoads seeds the generator
 * instead, checks the drawn rows against the Shape table and recomputes the answers in whole
 * numbers. The examples test draws nothing and feeds parsed problems to FractionSumAnswer. A
 * script must be filled before its sheet is drawn.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/fractions/fraction_captions.h"
#include "sheets/fractions/fraction_sum_rules.h"

#include <functional>
#include <set>

using namespace fractiontest;

// The examples table holds whole rows, and QtTest needs the type known to the metatype system to
// carry them from addColumn to QFETCH.
Q_DECLARE_METATYPE(FractionSumRow)

namespace {

// One try of a row: its numbers in draw order, the denominator last.
void tryRow(doubles::ScriptedRandom& random, std::initializer_list<int> values)
{
    // The list must not be empty, as its last element is split off: {2, 3, 5} queues 2 and 3 from
    // the values 1 to 9, then 5 from the values 0 to 9. The denominator's wider range lets a
    // script offer 0 for rejection.
    const int* last = values.end() - 1;
    for (const int* v = values.begin(); v != last; ++v)
        random.script.push_back(pick(*v, 9, 1));
    random.script.push_back(pick(*last, 10, 0));
}

QString rowText(const FractionSumRow& r)
{
    // The fraction shows when either its numerator or its bar is set, so a bar standing without a
    // numerator turns up as a bare slash in the compared text.
    auto operand = [](const FractionCaptions& c) {
        QString s = c.whole;
        if (!c.numerator.isEmpty() || !c.bar.isEmpty())
            s += (s.isEmpty() ? "" : " ") + c.numerator + "/" + c.denominator;
        return s;
    };
    return operand(r.left) + " " + r.sign + " " + operand(r.right);
}

QString answerText(const FractionCaptions& c)
{
    QString s = c.whole;
    if (!c.numerator.isEmpty())
        s += (s.isEmpty() ? "" : " ") + c.numerator + "/" + c.denominator;
    // Bar and numerator must be both set or both empty. A whole answer with its bar still set
    // reads "3 (bar?)" and fails the comparison with "3".
    return c.bar.isEmpty() == c.numerator.isEmpty() ? s : s + " (bar?)";
}

QStringList texts(const FractionSumRows& rows, bool answers)
{
    QStringList l;
    for (const FractionSumRow& r : rows)
        l << (answers ? answerText(FractionSumAnswer(r)) : rowText(r));
    return l;
}

// Draws a sheet from what is scripted, which must be used up exactly, and
// compares its problems and answers.
// Each sheet's draw by its code, as the tests' tables name them.
FractionSumRows drawSheet(const QString& code)
{
    if (code == "g3")
        return DrawAdditionRows();
    if (code == "g4")
        return DrawSubtractionRows();
    // Any code other than g3 and g4 ends here, so a new sheet needs its own branch above.
    return DrawMixedSumRows();
}

FractionSumRows expectLoad(doubles::ScriptedRandom& r, const char* code, const QStringList& problems,
                           const QStringList& answers)
{
    // Counted before the draw, so the figure holds whatever drawing does to the script.
    const long scripted = static_cast<long>(r.script.size());
    const FractionSumRows rows = drawSheet(code);
    // QCOMPARE returns without a value on failure, which a function returning rows cannot do,
    // hence the lambda. A failure leaves only the lambda; the rows still reach the caller.
    [&] {
        QCOMPARE(r.draws, scripted);
        QCOMPARE(texts(rows, false), problems);
        QCOMPARE(texts(rows, true), answers);
    }();
    return rows;
}

// The rows' kinds as worked out by hand: which parts show, how the values
// must stand, and the sign.
struct Shape {
    // The right fraction has no flag, as it shows in every kind.
    bool leftWhole, leftFraction, rightWhole;
    char sign;
    // The lowest denominator the kind's test can accept; the highest is 9. For a + b < d it is 3,
    // since 1 + 1 already makes 2.
    int dLo;
    // Takes whole part and numerator of the left side, then of the right, whatever order the sheet
    // draws them in. A missing part comes in as 0.
    std::function<bool(int A, int a, int B, int b, int d)> holds;
};

std::vector<Shape> additionShapes()
{
    // The first two kinds are strict on either side of d, so a sum of exactly 1 fits neither. The
    // other three allow it, as in 2 1/3 + 2/3 = 3.
    return {
        {false, true, false, '+', 3, [](int, int a, int, int b, int d) { return a + b < d; }},
        {false, true, false, '+', 3, [](int, int a, int, int b, int d) { return a < d && b < d && a + b > d; }},
        {true, true, false, '+', 2, [](int, int a, int, int b, int d) { return a < d && b < d; }},
        {false, true, true, '+', 2, [](int, int a, int, int b, int d) { return a < d && b < d; }},
        {true, true, true, '+', 2, [](int, int a, int, int b, int d) { return a < d && b < d; }},
    };
}
std::vector<Shape> subtractionShapes()
{
    // With two mixed numbers the whole values are compared, so 5 2/9 - 3 7/9 passes as 47 > 34
    // although 2 < 7. With no left fraction the whole parts must differ, or the result would be
    // negative.
    return {
        {false, true, false, '-', 3, [](int, int a, int, int b, int d) { return a < d && b < d && a > b; }},
        {true, true, false, '-', 3, [](int, int a, int, int b, int d) { return a < d && b < d && a + b > d; }},
        {true, true, true, '-', 2, [](int A, int a, int B, int b, int d) { return a < d && b < d && A * d + a > B * d + b; }},
        {true, false, false, '-', 2, [](int, int, int, int b, int d) { return b < d; }},
        {true, false, true, '-', 2, [](int A, int, int B, int b, int d) { return b < d && A > B; }},
    };
}

std::vector<Shape> rowShapes(const QString& code)
{
    std::vector<Shape> rows;
    if (code == "g5") {
        for (const auto& s : additionShapes()) rows.push_back(s);
        for (const auto& s : subtractionShapes()) rows.push_back(s);
        return rows;
    }
    // Each kind fills two neighbouring rows: kind k stands at rows 2k and 2k + 1, the pairs whose
    // denominators manyLoads compares.
    for (const auto& s : code == "g3" ? additionShapes() : subtractionShapes()) {
        rows.push_back(s);
        rows.push_back(s);
    }
    return rows;
}

// The size is tested first, so s[0] is not read from an empty string. "0" and "10" both fail.
bool digit(const QString& s) { return s.size() == 1 && s[0] >= '1' && s[0] <= '9'; }

} // namespace

class FractionSumRulesTest : public QObject {
    Q_OBJECT
private slots:
    // g3: every clause of every kind's test rejects once; a pair's second
    // row is drawn again while its denominator repeats the first row's.
    void additionScriptedLoad()
    {
        doubles::TestServices services;
        auto& r = services.random;
        tryRow(r, {2, 3, 5}); tryRow(r, {2, 3, 7});                        // row 0: d = a + b rejected
        tryRow(r, {1, 1, 7}); tryRow(r, {1, 2, 3}); tryRow(r, {1, 2, 6});  // row 1: repeats 7, then d = a + b
        // Row 2 refuses 4 + 5 = 9, then a left and a right fraction of 7/6, before 4/7 + 5/7
        // passes.
        tryRow(r, {4, 5, 9}); tryRow(r, {7, 3, 6}); tryRow(r, {3, 7, 6}); tryRow(r, {4, 5, 7});
        tryRow(r, {4, 5, 8});
        tryRow(r, {2, 1, 2, 2}); tryRow(r, {2, 1, 2, 3});                  // row 4: d = b rejected
        // Row 5 refuses a = d, then row 4's denominator 3, then denominator 0.
        tryRow(r, {2, 3, 1, 3}); tryRow(r, {5, 1, 1, 3}); tryRow(r, {5, 1, 1, 0}); tryRow(r, {5, 1, 1, 2});
        // With no left whole part the order is a, B, b, d, so the accepted try reads 3/9 + 9 8/9.
        tryRow(r, {3, 9, 8, 8}); tryRow(r, {3, 9, 8, 9});
        tryRow(r, {1, 1, 1, 4});
        tryRow(r, {9, 8, 9, 8, 8}); tryRow(r, {9, 8, 9, 8, 9});            // row 8: d = a rejected
        tryRow(r, {1, 5, 1, 3, 9}); tryRow(r, {1, 5, 1, 3, 6});
        const FractionSumRows rows = expectLoad(r, "g3",
            QStringList{"2/7 + 3/7", "1/6 + 2/6", "4/7 + 5/7", "4/8 + 5/8", "2 1/3 + 2/3", "5 1/2 + 1/2",
                        "3/9 + 9 8/9", "1/4 + 1 1/4", "9 8/9 + 9 8/9", "1 5/6 + 1 3/6"},
            QStringList{"5/7", "3/6", "1 2/7", "1 1/8", "3", "6", "10 2/9",
                        "1 2/4", "19 7/9", "3 2/6"});
        // rowText writes a slash whatever the bar caption holds, so the bars are compared here.
        for (const FractionSumRow& row : rows)
            QVERIFY(row.left.bar == kBar && row.right.bar == kBar && row.left.denominator == row.right.denominator);
    }

    // g4 likewise; rows 6-9 have no left fraction, and their pair rule reads
    // the right denominator.
    void subtractionScriptedLoad()
    {
        doubles::TestServices services;
        auto& r = services.random;
        // Row 0 refuses, in turn, a below b, a equal to b, a above d and b above d.
        tryRow(r, {2, 5, 8}); tryRow(r, {5, 5, 8}); tryRow(r, {9, 2, 8}); tryRow(r, {5, 9, 8}); tryRow(r, {5, 2, 8});
        tryRow(r, {5, 2, 6});
        tryRow(r, {3, 2, 3, 5}); tryRow(r, {3, 2, 6, 7});                       // row 2: d = a + b rejected
        tryRow(r, {3, 4, 4, 7}); tryRow(r, {3, 4, 4, 6});                       // row 3: repeats 7
        // Subtraction rows with two mixed numbers draw both whole parts first, then a, b and d,
        // while addition rows draw A, a, B, b, d. The first two tries are therefore 4 1/5 - 4 3/5
        // and 4 3/5 - 4 3/5, refused as negative and as zero.
        tryRow(r, {4, 4, 1, 3, 5}); tryRow(r, {4, 4, 3, 3, 5}); tryRow(r, {5, 3, 9, 2, 9});
        tryRow(r, {5, 3, 2, 9, 9}); tryRow(r, {5, 3, 2, 7, 9});
        tryRow(r, {6, 2, 4, 4, 5});
        tryRow(r, {3, 2, 2}); tryRow(r, {3, 2, 5});
        tryRow(r, {1, 1, 5}); tryRow(r, {1, 1, 4});                             // row 7: repeats 5 on the right
        // Equal whole parts, a smaller left one and denominator 1 are refused in turn.
        tryRow(r, {3, 3, 1, 5}); tryRow(r, {2, 3, 1, 5}); tryRow(r, {7, 3, 2, 1}); tryRow(r, {7, 3, 2, 9});
        tryRow(r, {4, 3, 5, 6});
        const FractionSumRows rows = expectLoad(r, "g4",
            QStringList{"5/8 - 2/8", "5/6 - 2/6", "3 2/7 - 6/7", "3 4/6 - 4/6", "5 2/9 - 3 7/9",
                        "6 4/5 - 2 4/5", "3 - 2/5", "1 - 1/4", "7 - 3 2/9", "4 - 3 5/6"},
            QStringList{"3/8", "3/6", "2 3/7", "3", "1 4/9", "4", "2 3/5", "3/4",
                        "3 7/9", "1/6"});
        // rowText would not show a denominator left over without numerator and bar, so the three
        // captions are checked one by one.
        for (int i = 6; i < 10; ++i)
            QVERIFY(rows[i].left.numerator.isEmpty() && rows[i].left.denominator.isEmpty() && rows[i].left.bar.isEmpty());
    }

    // g5: one row of each kind in row order, neighbours may share a
    // denominator, and the signs follow the kinds.
    void mixedScriptedLoad()
    {
        doubles::TestServices services;
        auto& r = services.random;
        tryRow(r, {2, 3, 7});
        tryRow(r, {4, 5, 9}); tryRow(r, {4, 5, 7});
        tryRow(r, {2, 1, 2, 3});
        tryRow(r, {1, 2, 3, 4});
        tryRow(r, {1, 1, 1, 1, 1}); tryRow(r, {1, 1, 1, 1, 2});
        tryRow(r, {5, 5, 8}); tryRow(r, {5, 2, 8});
        tryRow(r, {3, 4, 4, 7});
        tryRow(r, {4, 4, 3, 1, 5});
        tryRow(r, {1, 1, 1}); tryRow(r, {1, 1, 4});
        tryRow(r, {4, 4, 5, 6}); tryRow(r, {4, 3, 5, 6});
        expectLoad(r, "g5",
            QStringList{"2/7 + 3/7", "4/7 + 5/7", "2 1/3 + 2/3", "1/4 + 2 3/4", "1 1/2 + 1 1/2",
                        "5/8 - 2/8", "3 4/7 - 4/7", "4 3/5 - 4 1/5", "1 - 1/4", "4 - 3 5/6"},
            QStringList{"5/7", "1 2/7", "3", "3", "3", "3/8", "3", "2/5", "3/4", "1/6"});
    }

    // Many loads of each sheet: every row keeps its kind, its ranges and its
    // test, pairs differ in their denominators, and the answer agrees with
    // the numerator arithmetic over the denominator done here.
    void manyLoads()
    {
        doubles::TestServices services;
        for (const QString code : {"g3", "g4", "g5"}) {
            const std::vector<Shape> shapes = rowShapes(code);
            std::set<int> denominators[10];
            int wholeAnswers = 0;
            for (unsigned long long load = 0; load < 1500; ++load) {
                // The state follows from the load number alone, so the number in a failure message
                // is enough to repeat that load.
                services.random.state = load * 104729 + 11;
                const FractionSumRows rows = drawSheet(code);
                for (int i = 0; i < 10; ++i) {
                    const Shape& s = shapes[i];
                    const FractionSumRow& row = rows[i];
                    const QString where = QString("%1 load %2 row %3: %4").arg(code).arg(load).arg(i).arg(rowText(row));
                    QVERIFY2(row.sign == QString(QChar(s.sign)), qPrintable(where));
                    QVERIFY2(s.leftWhole ? digit(row.left.whole) : row.left.whole.isEmpty(), qPrintable(where));
                    QVERIFY2(s.rightWhole ? digit(row.right.whole) : row.right.whole.isEmpty(), qPrintable(where));
                    QVERIFY2(digit(row.right.numerator) && row.right.bar == kBar, qPrintable(where));
                    const int d = row.right.denominator.toInt();
                    // Comparing with QString::number refuses a caption such as "07", which toInt
                    // reads as 7.
                    QVERIFY2(d >= s.dLo && d <= 9 && row.right.denominator == QString::number(d), qPrintable(where));
                    if (s.leftFraction)
                        QVERIFY2(digit(row.left.numerator) && row.left.bar == kBar && row.left.denominator == row.right.denominator,
                                 qPrintable(where));
                    else
                        QVERIFY2(row.left.numerator.isEmpty() && row.left.bar.isEmpty() && row.left.denominator.isEmpty(),
                                 qPrintable(where));
                    // toInt gives 0 for an empty caption, so missing parts drop out of the sums
                    // below.
                    const int A = row.left.whole.toInt(), a = row.left.numerator.toInt();
                    const int B = row.right.whole.toInt(), b = row.right.numerator.toInt();
                    QVERIFY2(s.holds(A, a, B, b, d), qPrintable(where));
                    // Both sides become numerators over d: 5 2/9 - 3 7/9 gives 47 - 34 = 13, and
                    // 13/9 is 1 4/9.
                    const int n = s.sign == '+' ? (A * d + a) + (B * d + b) : (A * d + a) - (B * d + b);
                    QVERIFY2(n > 0, qPrintable(where));
                    const FractionCaptions answer = FractionSumAnswer(row);
                    QCOMPARE(answer, mixedCaptions(n, d));
                    wholeAnswers += n % d == 0;
                    denominators[i].insert(d);
                }
                // g5 is left out because its neighbouring rows are of different kinds and may
                // share a denominator.
                if (code != "g5")
                    for (int first = 0; first < 10; first += 2)
                        QVERIFY(rows[first].right.denominator != rows[first + 1].right.denominator);
            }
            // Every denominator from dLo to 9 must have turned up at this row: with dLo 3 that is
            // 3 to 9, or 7 values.
            for (int i = 0; i < 10; ++i)
                QCOMPARE(int(denominators[i].size()), 10 - shapes[i].dLo);
            // Makes sure the loads reached answers without a fraction part, so that case was
            // really compared above.
            QVERIFY(wholeAnswers > 0);
        }
    }

    // The worked examples of the three sheets, as the labels would hold them.
    void examples_data()
    {
        QTest::addColumn<FractionSumRow>("row");
        QTest::addColumn<QString>("answer");
        auto add = [](const char* problem, const char* answer) {
            // "A a/d + B b/d" with either whole part or the left fraction missing.
            const QStringList t = QString(problem).split(' ');
            FractionSumRow row;
            int k = 0;
            auto operand = [&](FractionCaptions& c) {
                // A token without a slash is the whole part, and a following token with one is its
                // fraction. In "1 - 1/4" the token after 1 is the sign, so the left fraction stays
                // empty.
                if (!t[k].contains('/'))
                    c.whole = t[k++];
                if (k < t.size() && t[k].contains('/')) {
                    const QStringList nd = t[k++].split('/');
                    // caps builds a complete set of captions, so the whole part read just before
                    // is passed back in.
                    c = caps(c.whole, nd[0], nd[1]);
                }
            };
            operand(row.left);
            row.sign = t[k++];
            operand(row.right);
            QTest::newRow(problem) << row << QString(answer);
        };
        add("2/7 + 3/7", "5/7");
        add("4/7 + 5/7", "1 2/7");
        add("2 1/3 + 2/3", "3");
        add("1/6 + 3/6", "4/6");
        add("9 8/9 + 9 8/9", "19 7/9");
        add("5/8 - 2/8", "3/8");
        add("3 5/7 - 4/7", "3 1/7");
        add("3 2/7 - 6/7", "2 3/7");
        add("1 2/7 - 6/7", "3/7");
        add("3 4/7 - 4/7", "3");
        add("5 2/9 - 3 7/9", "1 4/9");
        add("4 3/5 - 4 1/5", "2/5");
        add("6 4/5 - 2 4/5", "4");
        add("3 - 2/5", "2 3/5");
        add("1 - 1/4", "3/4");
        add("7 - 3 2/9", "3 7/9");
        add("4 - 3 5/6", "1/6");
        add("5/6 - 2/6", "3/6");
    }
    void examples()
    {
        QFETCH(FractionSumRow, row);
        QFETCH(QString, answer);
        QCOMPARE(answerText(FractionSumAnswer(row)), answer);
    }
};

VORNIKEL_TEST_MAIN(FractionSumRulesTest)
#include "fraction_sum_rules_test.moc"
