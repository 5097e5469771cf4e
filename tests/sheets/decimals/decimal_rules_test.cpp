/*
 * Checks the recipe-driven decimal sheets e1, e2, e3, h1, h2 and h4 against tables written out
 * here. For each sheet and row, the tables give the ranges of the random draws, the operator and
 * the range of the shown numbers. One test feeds scripted fractions to DrawDecimalRows and
 * compares the problems and the number of draws, one passes fixed captions straight to
 * DecimalAnswer, and one runs 300 seeded loads per sheet. The seeded loads work each answer again
 * in whole ten-thousandths, so the expected texts carry no floating-point rounding of their own.
 */
#include "support/doubles.h"

#include <map>
#include "support/testmain.h"
#include "sheets/decimals/decimal_kinds.h"

#include <QRegularExpression>
#include <array>
#include <optional>
#include <set>

namespace {

// Each sheet's recipes by its code, as the tests' tables name them.
const DecimalRecipes& recipes(const QString& code)
{
    // The map keeps addresses, so the recipes behind these references must live as long as the map
    // does. at() throws on a code that is not listed, so a mistyped code in a table stops the
    // test.
    static const std::map<QString, const DecimalRecipes*> all{
        {"e1", &decimals::E1()}, {"e2", &decimals::E2()}, {"e3", &decimals::E3()},
        {"h1", &decimals::H1()}, {"h2", &decimals::H2()}, {"h4", &decimals::H4()}};
    return *all.at(code);
}

// Exact decimals in ten-thousandths: every number and answer of these sheets
// has at most four places.
constexpr qint64 kUnit = 10000;

// The value of a text written the way the sheets must write it: digits, at
// most four places without a trailing 0, a 0 before the point under 1.
std::optional<qint64> exact(const QString& text)
{
    // Group 1 is the whole part and group 2 the places, whose last digit must be 1 to 9. So "0.5"
    // and "12" match, while ".5", "05", "2.50" and "1.23456" give nullopt.
    static const QRegularExpression form(QStringLiteral("^(0|[1-9][0-9]*)(?:\\.([0-9]{0,3}[1-9]))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Without a point this is empty and becomes "0000". Zeros are added on the right, so "1.05"
    // has places "0500" and gives 10000 + 500 = 10500.
    QString places = m.captured(2);
    while (places.size() < 4)
        places += '0';
    return m.captured(1).toLongLong() * kUnit + places.toLongLong();
}

// The inverse of exact for values of 0 or more: 13750 splits into "1" and "3750" and gives
// "1.375", while 40000 loses all four places and with them the point, giving "4".
QString text(qint64 units)
{
    QString s = QString::number(units / kUnit);
    // The zeros on the left hold the place value: 10100 leaves 100, which must become "0100" to
    // end as "1.01" and not as "1.1".
    QString places = QString::number(units % kUnit).rightJustified(4, '0');
    while (places.endsWith('0'))
        places.chop(1);
    return places.isEmpty() ? s : s + '.' + places;
}

// floor(n * R) + m = value.
float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }

// One number's draw, floor(n * R) + m, which runs from m to m + n - 1: {90, 10} draws 10 to 99.
struct Side {
    int n, m;
};
struct RowDraws {
    Side left, right;
};
using SheetDraws = std::array<RowDraws, 10>;

// The draws of each row as the sheets' tables give them.
SheetDraws drawsOf(const QString& code)
{
    // These are counts, not shown values; the row decides the places. The count 250 from r1000
    // shows as 2.5 on e1's first row, but as 25 on the left of e3's first row.
    const Side r100{100, 0}, r1000{1000, 0}, r10000{10000, 0}, r10{10, 0};
    const Side small{8, 2}, large{90, 10}, any{99, 1};
    const RowDraws hh{r1000, r1000}, tt{r10000, r10000};
    const std::array<RowDraws, 5> sums{{hh, {r100, r10000}, {r10000, r1000}, tt, {r100, r1000}}};
    const std::array<RowDraws, 5> diffs{{hh, {r10000, r100}, {r10000, r1000}, tt, {r10, r1000}}};
    // Rows 0 to 4 come from the first block and rows 5 to 9 from the second, so e3 can reuse the
    // second halves of e1 and e2.
    auto join = [](std::array<RowDraws, 5> a, std::array<RowDraws, 5> b) {
        SheetDraws s;
        for (size_t i = 0; i < 5; ++i)
            s[i] = a[i], s[i + 5] = b[i];
        return s;
    };
    if (code == "e1") return join({hh, hh, tt, tt, tt}, sums);
    if (code == "e2") return join({hh, hh, tt, tt, tt}, diffs);
    if (code == "e3") return join(sums, diffs);
    if (code == "h1")
        return {{{r100, r10}, {r100, r10}, {r100, r100}, {r100, r100}, {r1000, r10},
                 {r1000, r10}, {r1000, r1000}, {r1000, r1000}, {r10000, r100}, {r10000, r100}}};
    if (code == "h2")
        return {{{r100, small}, {r100, small}, {r1000, large}, {r1000, large}, {r1000, large},
                 {r1000, small}, {r1000, small}, {r10000, large}, {r10000, large}, {r10000, large}}};
    // What remains is h4: dividend counts below 100, then below 1000. The divisor draw covers 1 to
    // 99, so it can also yield the 1 and 10 that the sheet must draw again.
    SheetDraws s;
    for (size_t i = 0; i < 10; ++i)
        s[i] = {i < 5 ? r100 : r1000, any};
    return s;
}

// e3 is the mixed sheet, adding on rows 0 to 4 and subtracting on rows 5 to 9. Plus and minus are
// full-width characters, so an ASCII sign would not compare equal.
QString signOf(const QString& code, int row)
{
    if (code == "e1" || (code == "e3" && row < 5)) return "＋";
    if (code == "e2" || code == "e3") return "－";
    if (code == "h1") return "×";
    return "÷";
}

// The shown values of each row: "lo:hi:step" of the left, then of the right.
QStringList shapesOf(const QString& code)
{
    // These ranges describe accepted numbers and are tighter than the draws: e1's first row draws
    // a count from 0 to 999, yet the least number it may show is 1.01.
    const QString hh = "1.01:9.99:0.01 1.01:9.99:0.01", tt = "1.001:9.999:0.001 1.001:9.999:0.001";
    const QStringList sums{"10.1:99.9:0.1 1.01:9.99:0.01", "1.1:9.9:0.1 10.01:99.99:0.01",
                           "1.001:9.999:0.001 1.01:9.99:0.01", "10.01:99.99:0.01 1.001:9.999:0.001",
                           "1.1:9.9:0.1 0.101:0.999:0.001"};
    const QStringList diffs{"10.1:99.9:0.1 1.01:9.99:0.01", "10.01:99.99:0.01 1.1:9.9:0.1",
                            "1.001:9.999:0.001 1.01:9.99:0.01", "10.01:99.99:0.01 1.001:9.999:0.001",
                            "2:9:1 0.101:0.999:0.001"};
    if (code == "e1") return QStringList{hh, hh, tt, tt, tt} + sums;
    if (code == "e2") return QStringList{hh, hh, tt, tt, tt} + diffs;
    if (code == "e3") return sums + diffs;
    if (code == "h1") {
        const QString a = "1.1:9.9:0.1 2:9:1", b = "1.1:9.9:0.1 11:99:1", c = "1.01:9.99:0.01 2:9:1",
                      d = "1.01:9.99:0.01 101:999:1", e = "1.001:9.999:0.001 2:99:1";
        return {a, a, b, b, c, c, d, d, e, e};
    }
    if (code == "h2") {
        const QString a = "1.1:9.9:0.1 2:9:1", b = "10.1:99.9:0.1 11:99:1", c = "1.01:9.99:0.01 2:9:1",
                      d = "10.01:99.99:0.01 11:99:1", e = "1.001:9.999:0.001 11:99:1";
        return {a, a, b, b, b, c, c, d, d, e};
    }
    const QString a = "11:99:1 2:99:1", b = "1.1:99.9:0.1 2:99:1";
    return {a, a, a, a, a, b, b, b, b, b};
}

// The step counts from lo and so limits the places: in 10.1:99.9:0.1 the value 25 passes, since
// 250000 - 101000 = 149000 is a multiple of 1000, but 25.05 does not. Numbers ending in 0 at full
// places pass too; rows that forbid them need a check of their own.
bool inShape(qint64 v, const QString& shape)
{
    const QStringList p = shape.split(':');
    // The optionals are read unchecked, so each part of a shape must itself be a text that exact
    // accepts: "0.1", never "0.10".
    const qint64 lo = *exact(p[0]), hi = *exact(p[1]), step = *exact(p[2]);
    return v >= lo && v <= hi && (v - lo) % step == 0;
}

// In ten-thousandths, so a row of tenths gives 1000.
qint64 stepOf(const QString& shape) { return *exact(shape.split(':')[2]); }

QString rowText(const DecimalProblem& p) { return p.left + ' ' + p.sign + ' ' + p.right; }

} // namespace

// Qt Test pairs each function with the _data function of the same name and runs it once per data
// row; manyLoadsKeepTheRules has none and runs once.
class DecimalRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Row by row, tries that each test rejects (a bound hit exactly, the
    // order, a trailing 0, an inexact or a too long quotient, a divisor of
    // 10, a repeated divisor), then the accepted try: its captions and
    // answer, and not one draw more than scripted.
    void scriptedLoads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("tries");   // per row "a,b a,b ...", the last accepted
        QTest::addColumn<QStringList>("rows");    // per row "LQ sign RQ = answer"
        // On the first row 100 means 1.00 and is rejected on the left, then on the right, before
        // 300 and 250 give 3 ＋ 2.5. Answers of this sheet start with a blank, hence two blanks
        // after the equals sign.
        QTest::newRow("e1") << "e1"
            << QStringList{"100,500 500,100 300,250", "101,102", "1000,5000 2010,1000 1001,9999",
                           "2010,1250", "9999,9999", "100,101 999,100 250,101", "10,1001 11,1000 11,1001",
                           "1000,101 1001,100 1250,275", "1000,1001 1001,1000 9999,1001",
                           "10,101 11,100 99,125"}
            << QStringList{"3 ＋ 2.5 =  5.5", "1.01 ＋ 1.02 =  2.03", "1.001 ＋ 9.999 =  11",
                           "2.01 ＋ 1.25 =  3.26", "9.999 ＋ 9.999 =  19.998", "25 ＋ 1.01 =  26.01",
                           "1.1 ＋ 10.01 =  11.11", "1.25 ＋ 2.75 =  4", "99.99 ＋ 1.001 =  100.991",
                           "9.9 ＋ 0.125 =  10.025"};
        // The eighth row shows the order test: 5.5 － 5.5 and 1.001 － 1.01 are rejected, and 5.501
        // － 5.5 leaves the smallest difference, 0.001.
        QTest::newRow("e2") << "e2"
            << QStringList{"100,101 500,100 300,300 250,300 300,250", "102,101", "1001,1000 1001,1001 5500,1250",
                           "1002,1001", "9999,1001", "100,999 999,100 999,999", "1000,99 1001,10 1001,11",
                           "1000,101 1001,100 5500,550 1001,101 5501,550", "1000,9999 1001,1000 1001,9999",
                           "1,125 7,100 7,125"}
            << QStringList{"3 － 2.5 = 0.5", "1.02 － 1.01 = 0.01", "5.5 － 1.25 = 4.25",
                           "1.002 － 1.001 = 0.001", "9.999 － 1.001 = 8.998", "99.9 － 9.99 = 89.91",
                           "10.01 － 1.1 = 8.91", "5.501 － 5.5 = 0.001", "10.01 － 9.999 = 0.011",
                           "7 － 0.125 = 6.875"};
        // Sums have no leading blank here, unlike e1's. The last row has a whole number on the
        // left, where 1 is rejected and 2 accepted.
        QTest::newRow("e3") << "e3"
            << QStringList{"250,100 250,101", "10,1001 25,1325", "1000,101 1001,100 1125,275",
                           "1000,1001 1250,1000 1250,1001", "10,101 11,100 11,999", "100,101 101,100 255,101",
                           "1000,11 1001,10 1250,25", "1000,550 5501,100 5500,550 1001,101 5501,550",
                           "1000,1001 1001,1000 1001,1001", "1,999 2,100 2,999"}
            << QStringList{"25 ＋ 1.01 = 26.01", "2.5 ＋ 13.25 = 15.75", "1.125 ＋ 2.75 = 3.875",
                           "12.5 ＋ 1.001 = 13.501", "1.1 ＋ 0.999 = 2.099", "25.5 － 1.01 = 24.49",
                           "12.5 － 2.5 = 10", "5.501 － 5.5 = 0.001", "10.01 － 1.001 = 9.009",
                           "2 － 0.999 = 1.001"};
        // On the first row 1.0, 2.0 and the multiplier 1 are rejected in turn before 1.1 × 2 is
        // taken.
        QTest::newRow("h1") << "h1"
            << QStringList{"10,3 20,3 11,1 11,2", "11,3", "20,12 25,10 25,11", "99,99", "100,5 150,5 125,1 125,8",
                           "999,9", "101,100 250,101 101,101", "999,999", "1000,2 2500,2 9999,1 9999,99", "1001,2"}
            << QStringList{"1.1 × 2 =  2.2", "1.1 × 3 =  3.3", "2.5 × 11 =  27.5", "9.9 × 99 =  980.1",
                           "1.25 × 8 =  10", "9.99 × 9 =  89.91", "1.01 × 101 =  102.01",
                           "9.99 × 999 =  9980.01", "9.999 × 99 =  989.901", "1.001 × 2 =  2.002"};
        // Rows 1 and 6 repeat the divisor above them and are drawn anew; rows
        // 3 and 2 may share one.
        QTest::newRow("h2") << "h2"
            << QStringList{"10,2 20,2 13,2 12,2", "18,2 14,2 16,4", "100,11 121,10 120,12 133,12 132,12",
                           "132,12", "999,37", "100,2 120,2 101,2 102,2", "104,2 105,5",
                           "1000,11 1200,12 1212,10 1213,12 1212,12", "9999,99", "1000,11 1111,11"}
            << QStringList{"1.2 ÷ 2 = 0.6", "1.6 ÷ 4 = 0.4", "13.2 ÷ 12 = 1.1", "13.2 ÷ 12 = 1.1",
                           "99.9 ÷ 37 = 2.7", "1.02 ÷ 2 = 0.51", "1.05 ÷ 5 = 0.21", "12.12 ÷ 12 = 1.01",
                           "99.99 ÷ 99 = 1.01", "1.111 ÷ 11 = 0.101"};
        // The first row rejects the dividend 10, the divisors 1 and 10, and 11 ÷ 3, which never
        // ends. On the ninth, 99.9 ÷ 64 = 1.5609375 is too long, while 99.9 ÷ 8 = 12.4875 just
        // fits. A dividend of 12.0 is allowed and shows as 12.
        QTest::newRow("h4") << "h4"
            << QStringList{"10,8 11,1 20,10 11,3 11,8", "11,88", "12,3", "12,4", "99,99", "10,2 11,8", "120,4",
                           "999,37", "999,64 999,8", "11,16 12,16"}
            << QStringList{"11 ÷ 8 = 1.375", "11 ÷ 88 = 0.125", "12 ÷ 3 = 4", "12 ÷ 4 = 3", "99 ÷ 99 = 1",
                           "1.1 ÷ 8 = 0.1375", "12 ÷ 4 = 3", "99.9 ÷ 37 = 2.7", "99.9 ÷ 8 = 12.4875",
                           "1.2 ÷ 16 = 0.075"};
    }
    void scriptedLoads()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, tries);
        QFETCH(QStringList, rows);
        // DrawDecimalRows is handed no random source, so the test services must be in place, with
        // their script filled, before it is called.
        doubles::TestServices services;
        const SheetDraws draws = drawsOf(code);
        for (int row = 0; row < 10; ++row) {
            const RowDraws& d = draws[static_cast<size_t>(row)];
            for (const QString& t : tries[row].split(' ')) {
                const QStringList ab = t.split(',');
                // Left before right, and rows from top to bottom: the script is one flat list, so
                // a different order would hand a fraction to the wrong draw.
                services.random.script.push_back(pick(ab[0].toInt(), d.left.n, d.left.m));
                services.random.script.push_back(pick(ab[1].toInt(), d.right.n, d.right.m));
            }
        }
        // Counted before the load, so the number does not depend on what drawing does to the
        // script.
        const long scripted = static_cast<long>(services.random.script.size());

        const DecimalRows drawn = DrawDecimalRows(recipes(code));

        QStringList got;
        for (int row = 0; row < 10; ++row) {
            const DecimalProblem& p = drawn[static_cast<size_t>(row)];
            got << rowText(p) + " = " + DecimalAnswer(recipes(code)[size_t(row)], p.left, p.right);
        }
        QCOMPARE(got, rows);
        // Equal counts show that each row stopped at its last listed try. Accepting one earlier
        // would leave fractions over, and accepting none would ask for more.
        QCOMPARE(services.random.draws, scripted);
    }

    // Answers on captions as the Parts work them: sums and products in double
    // precision (never a shortest round-trip text, never single precision),
    // differences written from single precision, quotients without a blank.
    void answers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("answer");
        // The data row's name is built from its arguments, so a failure tells the sheet, row and
        // captions.
        auto add = [](const char* code, int row, const char* l, const char* r, const char* a) {
            QTest::addRow("%s row %d: %s, %s", code, row, l, r) << QString(code) << row << QString(l) << QString(r) << QString(a);
        };
        // In double precision 1.1 + 2.2 is 3.3000000000000003, which must still be written as 3.3.
        add("e1", 0, "1.1", "2.2", " 3.3");
        add("e1", 0, "1.25", "2.75", " 4");
        add("e1", 8, "10.01", "1.001", " 11.011");
        add("e2", 0, "1.07", "1.01", "0.06");
        add("e2", 2, "9.999", "9.998", "0.001");
        add("e2", 6, "99.99", "9.9", "90.09");
        add("e3", 0, "12.5", "3.25", "15.75");
        // The captions go straight to DecimalAnswer, so they need not be numbers this row could
        // draw.
        add("e3", 4, "0.1", "0.2", "0.3");
        add("e3", 5, "1.07", "1.01", "0.06");
        add("e3", 9, "7", "0.125", "6.875");
        add("h1", 0, "1.1", "2", " 2.2");
        add("h1", 8, "9.999", "99", " 989.901");
        add("h1", 6, "9.99", "999", " 9980.01");
        add("h1", 4, "0.3", "3", " 0.9");
        add("h2", 0, "2.4", "2", "1.2");
        add("h2", 9, "9.999", "99", "0.101");
        add("h4", 1, "12", "4", "3");
        add("h4", 9, "1.1", "8", "0.1375");
        add("h4", 4, "98", "49", "2");
    }
    void answers()
    {
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, answer);
        QCOMPARE(DecimalAnswer(recipes(code)[size_t(row)], left, right), answer);
    }

    // Many loads from the pseudo-random source: every row keeps its ranges,
    // its sign and its tests, and its answer is the exact decimal result.
    void manyLoadsKeepTheRules()
    {
        doubles::TestServices services;
        // The list holds plain character pointers, so each is converted to a QString of its own.
        for (const QString code : {"e1", "e2", "e3", "h1", "h2", "h4"}) {
            const QStringList shapes = shapesOf(code);
            // These record cases that are allowed but not required on a given load. Without them,
            // a sheet that wrongly rejected such cases would still pass every check per row.
            bool sharedLargeDivisor = false, wholeTenthsDividend = false, fourPlaces = false;
            for (unsigned long long load = 0; load < 300; ++load) {
                // Seeding from the load number makes a failing load repeatable on its own.
                services.random.state = load * 7919 + 17;
                const DecimalRows rows = DrawDecimalRows(recipes(code));
                for (int i = 0; i < 10; ++i) {
                    const DecimalProblem& p = rows[static_cast<size_t>(i)];
                    const QString where = QString("%1 load %2 row %3: %4").arg(code).arg(load).arg(i).arg(rowText(p));
                    const auto a = exact(p.left), b = exact(p.right);
                    QVERIFY2(a && b, qPrintable(where));
                    const QStringList shape = shapes[i].split(' ');
                    QVERIFY2(inShape(*a, shape[0]) && inShape(*b, shape[1]), qPrintable(where));
                    QCOMPARE(p.sign, signOf(code, i));

                    QString expected;
                    if (p.sign == "＋") {
                        expected = (code == "e1" ? " " : "") + text(*a + *b);
                    } else if (p.sign == "－") {
                        // Strictly greater: a difference of 0 is not allowed either.
                        QVERIFY2(*a > *b, qPrintable(where));
                        expected = text(*a - *b);
                    } else if (p.sign == "×") {
                        // With a step of 0.1 this is a remainder by 10000: 1.1 leaves 1000 and
                        // passes, 2.0 leaves 0 and fails.
                        QVERIFY2(*a % (10 * stepOf(shape[0])) != 0, qPrintable(where));   // full places
                        QVERIFY2(*b % kUnit == 0, qPrintable(where));
                        // The multiplier is whole, so the product stays exact: 1.25 × 8 is 12500 *
                        // 8 = 100000, written "10".
                        expected = " " + text(*a * (*b / kUnit));
                    } else {
                        const qint64 d = *b / kUnit;
                        QVERIFY2(d != 1 && d != 10, qPrintable(where));
                        // For 1.1 ÷ 8, 11000 / 8 = 1375 without remainder, which is 0.1375.
                        QVERIFY2(*a % d == 0, qPrintable(where));   // ends within four places
                        const qint64 q = *a / d;
                        if (code == "h2") {
                            // Dividend and quotient show the same places, the last not 0.
                            const qint64 step = stepOf(shape[0]);
                            // For 13.2 ÷ 12 the step is 1000 and q is 11000: a multiple of 1000
                            // but not of 10000, so 1.1 shows one place just as 13.2 does.
                            QVERIFY2(*a % (10 * step) != 0 && q % step == 0 && q % (10 * step) != 0,
                                     qPrintable(where));
                            QVERIFY2(d < 10 || d % 10 != 0, qPrintable(where));
                        } else if (i < 5) {
                            // The last digit of q is the fourth place: 1.375 is 13750 and passes,
                            // while 11 ÷ 16 = 0.6875 is 6875 and fails.
                            QVERIFY2(q % 10 == 0, qPrintable(where));   // three places at most
                        } else {
                            // A dividend drawn in tenths may come out whole, such as 12.0 shown as
                            // 12.
                            wholeTenthsDividend = wholeTenthsDividend || *a % kUnit == 0;
                            fourPlaces = fourPlaces || q % 10 != 0;
                        }
                        expected = text(q);
                    }
                    QCOMPARE(DecimalAnswer(recipes(code)[size_t(i)], p.left, p.right), expected);
                }
                if (code == "h2") {
                    QVERIFY(rows[1].right != rows[0].right);
                    QVERIFY(rows[6].right != rows[5].right);
                    // Fewer than three distinct texts means that two of these rows share a
                    // divisor. Comparing texts is enough, as exact has accepted only one way to
                    // write each value.
                    const std::set<QString> block{rows[2].right, rows[3].right, rows[4].right};
                    sharedLargeDivisor = sharedLargeDivisor || block.size() < 3 || rows[7].right == rows[8].right;
                }
            }
            if (code == "h2")
                QVERIFY(sharedLargeDivisor);   // only rows 1 and 6 keep apart
            if (code == "h4") {
                QVERIFY(wholeTenthsDividend);
                QVERIFY(fourPlaces);
            }
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the .moc include that follows must stay
// or its meta-object code is missing.
VORNIKEL_TEST_MAIN(DecimalRulesTest)
#include "decimal_rules_test.moc"
