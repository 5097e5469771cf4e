#include "sheets/expressions/d2_rules.h"
#include "sheets/signs.h"

#include "worksheet/numbers.h"

namespace d2 {

namespace {

using signs::kPlus;
using signs::kMinus;
using signs::kTimes;
using signs::kDivide;

bool row1(const Numbers& n) { return n.a > n.b * n.c && n.a - n.b * n.c > n.d; }
bool row2(const Numbers& n) { return n.a % n.b == 0 && n.a / n.b > n.c * n.d; }
bool row3(const Numbers& n) { return n.b % n.c == 0 && n.b / n.c > n.d; }
bool row4(const Numbers& n) { return n.a > n.b; }
bool row5(const Numbers& n) { return n.c % n.d == 0 && n.a > n.b + n.c / n.d; }
// a > b + c / d with c / d possibly a fraction: multiplied out by d > 0 the
// comparison is exact in whole numbers.
bool row6(const Numbers& n) { return (n.b + n.c) % n.d == 0 && n.a * n.d > n.b * n.d + n.c; }
bool row7(const Numbers& n) { return n.c > n.d; }
// b - c is only a divisor once it is known to be positive.
bool row8(const Numbers& n) { return n.b > n.c && n.a % (n.b - n.c) == 0; }
bool row9(const Numbers& n) { return n.c % n.d == 0 && n.b > n.c / n.d; }

} // namespace

const std::array<Row, 10>& Rows()
{
    static const std::array<Row, 10> rows{{
        {kTimes, kPlus, kTimes, {false, false, false, false}, nullptr},
        {kMinus, kTimes, kMinus, {false, false, false, false}, row1},
        {kDivide, kMinus, kTimes, {false, true, true, true}, row2},
        {kPlus, kDivide, kMinus, {false, false, true, false}, row3},
        {kMinus, kTimes, kPlus, {false, false, false, false}, row4},
        {kMinus, kPlus, kDivide, {false, false, false, true}, row5},
        {kMinus, kPlus, kDivide, {false, false, false, true}, row6},
        {kPlus, kTimes, kMinus, {false, false, false, false}, row7},
        {kDivide, kMinus, kTimes, {false, false, false, false}, row8},
        {kTimes, kMinus, kDivide, {false, false, false, true}, row9},
    }};
    return rows;
}

qint32 DrawNumber(bool small)
{
    return small ? RandomWhole(10, 2) : RandomWhole(100, 2);
}

bool Accepted(int row, const Numbers& n)
{
    const auto test = Rows()[static_cast<size_t>(row)].accepted;
    return !test || test(n);
}

Problem DrawProblem(int row)
{
    const Row& r = Rows()[static_cast<size_t>(row)];
    Numbers n;
    do {
        n.a = DrawNumber(r.small[0]);
        n.b = DrawNumber(r.small[1]);
        n.c = DrawNumber(r.small[2]);
        n.d = DrawNumber(r.small[3]);
    } while (r.accepted && !r.accepted(n));
    return {SignedText(n.a), SignedText(n.b), SignedText(n.c), SignedText(n.d), r.op1, r.op2, r.op3};
}

Problems DrawProblems()
{
    Problems p;
    for (int i = 0; i < 10; ++i)
        p[static_cast<size_t>(i)] = DrawProblem(i);
    return p;
}

QString Answer(int row, const QString& ta, const QString& tb, const QString& tc, const QString& td)
{
    const double a = TextValue(ta), b = TextValue(tb), c = TextValue(tc), d = TextValue(td);
    // The loads' tests make every quotient here whole, and every operand,
    // product and value is a whole number far below 2^53, so each step is
    // exact in double precision.
    double v = 0;
    switch (row) {
    case 0: v = a * b + c * d; break;
    case 1: v = (a - b * c) - d; break;
    case 2: v = a / b - c * d; break;
    case 3: v = (a + b / c) - d; break;
    case 4: v = (a - b) * (c + d); break;
    case 5: v = a - (b + c / d); break;
    case 6: v = a - (b + c) / d; break;
    case 7: v = a + b * (c - d); break;
    case 8: v = (a / (b - c)) * d; break;
    case 9: v = a * (b - c / d); break;
    default: return QString();
    }
    return SignedText(v);
}

} // namespace d2
