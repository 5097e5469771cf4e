#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/expressions/d1_rules.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The fraction that makes floor(n * R) + m give value.
float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }
const float kLargest = std::nextafter(1.0f, 0.0f);

// The three draws of each row, worked out by hand: n and m of a, b, c.
struct Ranges {
    int n[3], m[3];
};
Ranges rangesOf(int row)
{
    if (row <= 4)
        return {{1000, 1000, 1000}, {0, 10, 10}};
    if (row == 5 || row == 8)
        return {{100, 100, 100}, {10, 10, 10}};
    return {{1000, 100, 100}, {0, 10, 10}};
}

struct Expected {
    bool accepted;
    long long value;   // meaningful only when accepted
};

// Each row's test and its value in whole-number arithmetic, independent of the
// program's number functions.
Expected judge(int row, long long a, long long b, long long c)
{
    switch (row) {
    case 0: case 1: return {a > b + c, a - (b + c)};
    case 2: case 3: return {b > c && a > b - c, a - (b - c)};
    case 4: return {c < b, a + (b - c)};
    case 5: return {c < b, a * (b - c)};
    case 6: return {a % (b + c) == 0 && a / (b + c) > 1, a / (b + c)};
    case 7:
        if (b - c <= 2)
            return {false, 0};
        return {a % (b - c) == 0 && a / (b - c) > 1, a / (b - c)};
    case 8: return {true, (a + b) * c};
    default:
        if (a <= b)
            return {false, 0};
        return {(a - b) % c == 0 && (a - b) / c > 1, (a - b) / c};
    }
}

long long whole(const QString& caption)
{
    static const QRegularExpression digits("^(0|[1-9][0-9]*)$");
    if (!digits.match(caption).hasMatch())
        return -1;
    return caption.toLongLong();
}

const char* const kOps[10][2] = {{"－", "＋"}, {"－", "＋"}, {"－", "－"}, {"－", "－"}, {"＋", "－"},
                                 {"×", "－"}, {"÷", "＋"}, {"÷", "－"}, {"＋", "×"}, {"－", "÷"}};

// A whole load's problems, in row order.
std::vector<d1::Problem> drawLoad()
{
    std::vector<d1::Problem> rows;
    for (int row = 0; row < 10; ++row)
        rows.push_back(d1::DrawProblem(row));
    return rows;
}

} // namespace

class D1RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every row rejects on each clause of its test and is then redrawn in
    // full (a, b, c anew); the accepted try gives the captions and the answer.
    void scriptedTriesExerciseEveryTest()
    {
        doubles::TestServices services;
        struct Try {
            int a, b, c;
        };
        struct Case {
            std::vector<Try> tries;   // the last one is accepted
            const char* answer;
        };
        const Case cases[10] = {
            // a equal to b + c, then below it.
            {{{50, 30, 20}, {0, 10, 10}, {95, 30, 15}}, " 50"},
            {{{20, 10, 10}, {21, 10, 10}}, " 1"},
            // b equal to c; a equal to b - c.
            {{{500, 40, 40}, {30, 70, 40}, {31, 70, 40}}, " 1"},
            // b below c; the largest a equal to the largest b - c.
            {{{10, 20, 30}, {999, 1009, 10}, {500, 300, 100}}, " 300"},
            // c equal to b; then a of 0 stands.
            {{{0, 10, 10}, {0, 11, 10}}, " 1"},
            {{{10, 50, 60}, {10, 60, 60}, {109, 109, 10}}, " 10791"},
            // A remainder; quotient 1; quotient 0.
            {{{101, 20, 30}, {50, 20, 30}, {0, 10, 10}, {100, 20, 30}}, " 2"},
            // b - c of 0 and 2 are rejected before a is looked at, although
            // a is a multiple of 2; a remainder; quotient 1.
            {{{500, 10, 10}, {998, 12, 10}, {600, 10, 13}, {100, 13, 10}, {3, 13, 10}, {999, 109, 100}}, " 111"},
            // The first draw stands, at the top of every range.
            {{{109, 109, 109}}, " 23762"},
            // a equal to b, a below b, a remainder, quotient 1.
            {{{50, 50, 10}, {10, 30, 10}, {55, 10, 10}, {30, 10, 20}, {30, 10, 10}}, " 2"},
        };
        long scripted = 0;
        for (int row = 0; row < 10; ++row) {
            const Ranges r = rangesOf(row);
            for (const Try& t : cases[row].tries) {
                const int v[3] = {t.a, t.b, t.c};
                for (int k = 0; k < 3; ++k) {
                    const bool top = v[k] == r.n[k] + r.m[k] - 1;
                    services.random.script.push_back(top ? kLargest : pick(v[k], r.n[k], r.m[k]));
                    ++scripted;
                }
            }
        }

        const std::vector<d1::Problem> rows = drawLoad();

        QCOMPARE(services.random.draws, scripted);
        for (int row = 0; row < 10; ++row) {
            const d1::Problem& p = rows[static_cast<size_t>(row)];
            const Try& last = cases[row].tries.back();
            const QString where = QString("row %1").arg(row);
            QCOMPARE(p.a, QString::number(last.a));
            QCOMPARE(p.b, QString::number(last.b));
            QCOMPARE(p.c, QString::number(last.c));
            QCOMPARE(p.op1, QString(kOps[row][0]));
            QCOMPARE(p.op2, QString(kOps[row][1]));
            QVERIFY2(d1::Answer(row, p.a, p.b, p.c) == QString(cases[row].answer), qPrintable(where));
            // Every rejected try is rejected by the test on its own captions.
            for (size_t k = 0; k + 1 < cases[row].tries.size(); ++k) {
                const Try& t = cases[row].tries[k];
                QVERIFY2(!d1::Accepted(row, QString::number(t.a), QString::number(t.b), QString::number(t.c)),
                         qPrintable(where));
            }
        }
    }

    // Many loads from the pseudo-random source: every number keeps its range
    // and its text, every row its test, and each answer is the exact value
    // with one blank before it.
    void manyLoadsKeepTheRules()
    {
        doubles::TestServices services;
        for (unsigned long long load = 0; load < 300; ++load) {
            services.random.state = load * 104729 + 7;
            const std::vector<d1::Problem> rows = drawLoad();
            for (int row = 0; row < 10; ++row) {
                const d1::Problem& p = rows[static_cast<size_t>(row)];
                const long long v[3] = {whole(p.a), whole(p.b), whole(p.c)};
                const Ranges r = rangesOf(row);
                const QString where = QString("load %1 row %2: %3 %4 %5").arg(load).arg(row).arg(p.a, p.b, p.c);
                for (int k = 0; k < 3; ++k)
                    QVERIFY2(v[k] >= r.m[k] && v[k] < r.m[k] + r.n[k], qPrintable(where));
                const Expected e = judge(row, v[0], v[1], v[2]);
                QVERIFY2(e.accepted, qPrintable(where));
                QVERIFY2(e.value >= (row == 6 || row == 7 || row == 9 ? 2 : 1), qPrintable(where));
                QVERIFY2(d1::Answer(row, p.a, p.b, p.c) == " " + QString::number(e.value), qPrintable(where));
                QCOMPARE(p.op1, QString(kOps[row][0]));
                QCOMPARE(p.op2, QString(kOps[row][1]));
            }
        }
    }

    // Only rows 8 and 9 read (a op b) op c: the worked examples
    // 95 － (30 ＋ 15) and (12 ＋ 30) × 15 tell the two apart.
    void layouts()
    {
        QCOMPARE(d1::Answer(0, "95", "30", "15"), QString(" 50"));
        QCOMPARE(d1::Answer(8, "12", "30", "15"), QString(" 630"));
        for (int row = 0; row < 10; ++row)
            QCOMPARE(d1::SecondLayout(row), row >= 8);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, d1::SecondLayout(10));
    }
};

VORNIKEL_TEST_MAIN(D1RulesTest)
#include "d1_rules_test.moc"
