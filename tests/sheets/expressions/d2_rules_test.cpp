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

// The test of each row in exact arithmetic: whole numbers, and the one
// fraction of row 6 compared as a/1 > (bd + c)/d.
bool exactlyAccepted(int row, long a, long b, long c, long d)
{
    switch (row) {
    case 0: return true;
    case 1: return a - b * c > 0 && a - b * c > d;
    case 2: return a % b == 0 && a / b > c * d;
    case 3: return b % c == 0 && b / c > d;
    case 4: return a > b;
    case 5: return c % d == 0 && a > b + c / d;
    case 6: return (b + c) % d == 0 && a * d > b * d + c;
    case 7: return c > d;
    case 8: return b > c && a % (b - c) == 0;
    case 9: return c % d == 0 && b > c / d;
    }
    return false;
}

// The value of an accepted row, every division checked to be exact first.
long exactValue(int row, long a, long b, long c, long d)
{
    auto div = [](long x, long y) {
        if (y == 0 || x % y != 0)
            throw std::logic_error("inexact division");
        return x / y;
    };
    switch (row) {
    case 0: return a * b + c * d;
    case 1: return a - b * c - d;
    case 2: return div(a, b) - c * d;
    case 3: return a + div(b, c) - d;
    case 4: return (a - b) * (c + d);
    case 5: return a - (b + div(c, d));
    case 6: return a - div(b + c, d);
    case 7: return a + b * (c - d);
    case 8: return div(a, b - c) * d;
    case 9: return a * (b - div(c, d));
    }
    throw std::logic_error("no such row");
}

const char* kSigns[10] = {"×＋×", "－×－", "÷－×", "＋÷－", "－×＋", "－＋÷", "－＋÷", "＋×－", "÷－×", "×－÷"};

QString shown(const d2::Problem& p)
{
    return p.a + p.op1 + p.b + p.op2 + p.c + p.op3 + p.d;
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
        // The brackets stand where the layouts put them; the captions are bare.
        QString bare = expression;
        bare.remove('(').remove(')');
        QCOMPARE(shown(p), bare);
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
        QCOMPARE(exactlyAccepted(row, n[0], n[1], n[2], n[3]), accepted);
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

    // Many loads from the pseudo-random source: every caption is a blank and
    // digits within its row's range, every row holds its test, and every
    // answer is the exact value, whole and positive.
    void manyLoadsKeepRangesTestsAndExactAnswers()
    {
        doubles::TestServices services;
        std::array<std::set<int>, 10> seenA;
        long maxAnswer = 0;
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
                QVERIFY2(exactlyAccepted(i, v[0], v[1], v[2], v[3]), qPrintable(where));
                const long value = exactValue(i, v[0], v[1], v[2], v[3]);
                QVERIFY2(value >= 1, qPrintable(where));
                QVERIFY2(d2::Answer(i, p.a, p.b, p.c, p.d) == " " + QString::number(value), qPrintable(where));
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
