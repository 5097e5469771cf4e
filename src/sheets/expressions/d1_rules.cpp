#include "sheets/expressions/d1_rules.h"
#include "sheets/signs.h"

#include "worksheet/numbers.h"

#include <stdexcept>

namespace d1 {

namespace {

using signs::kPlus;
using signs::kMinus;
using signs::kTimes;
using signs::kDivide;

constexpr Draw k0To999{1000, 0};
constexpr Draw k10To1009{1000, 10};
constexpr Draw k10To109{100, 10};

const Row& rowAt(int row)
{
    if (row < 0 || row >= 10)
        throw std::out_of_range("d1 row out of range");
    return Rows()[static_cast<size_t>(row)];
}

// The exact quotient of at least 2 that rows 6, 7 and 9 ask for, taken on
// the values as whole numbers.
bool dividesTwiceOrMore(double dividend, double divisor)
{
    const QuotientRemainder qr = WholeDivide(dividend, divisor);
    return qr.remainder == 0 && qr.quotient > 1;
}

double apply(const QString& op, double x, double y)
{
    if (op == kPlus)
        return x + y;
    if (op == kMinus)
        return x - y;
    if (op == kTimes)
        return x * y;
    return x / y;   // exact: the row's test made it so
}

} // namespace

const std::array<Row, 10>& Rows()
{
    static const std::array<Row, 10> rows = {{
        {kMinus, kPlus, k0To999, k10To1009, k10To1009, false},
        {kMinus, kPlus, k0To999, k10To1009, k10To1009, false},
        {kMinus, kMinus, k0To999, k10To1009, k10To1009, false},
        {kMinus, kMinus, k0To999, k10To1009, k10To1009, false},
        {kPlus, kMinus, k0To999, k10To1009, k10To1009, false},
        {kTimes, kMinus, k10To109, k10To109, k10To109, false},
        {kDivide, kPlus, k0To999, k10To109, k10To109, false},
        {kDivide, kMinus, k0To999, k10To109, k10To109, false},
        {kPlus, kTimes, k10To109, k10To109, k10To109, true},
        {kMinus, kDivide, k0To999, k10To109, k10To109, true},
    }};
    return rows;
}

bool SecondLayout(int row)
{
    return rowAt(row).leftBracket;
}

namespace {

// The row's test on the values the captions read back as; a caption of a
// single-precision whole number below 2^24 reads back as exactly that number.
bool acceptedValues(int row, double a, double b, double c)
{
    switch (row) {
    case 0:
    case 1:
        return a > b + c;
    case 2:
    case 3:
        return b > c && a > b - c;
    case 4:
    case 5:
        return c < b;
    case 6:
        return dividesTwiceOrMore(a, b + c);   // b + c is at least 20
    case 7:
        // The divisor is tested before anything divides by it.
        return b - c > 2 && dividesTwiceOrMore(a, b - c);
    case 8:
        return true;
    default:
        return a > b && dividesTwiceOrMore(a - b, c);   // c is at least 10
    }
}

} // namespace

bool Accepted(int row, const QString& aText, const QString& bText, const QString& cText)
{
    rowAt(row);
    return acceptedValues(row, TextValue(aText), TextValue(bText), TextValue(cText));
}

Problem DrawProblem(int row)
{
    const Row& r = rowAt(row);
    // A try stays cheap: the texts are written once the values pass.
    for (;;) {
        const float a = static_cast<float>(RandomWhole(r.a.n, r.a.m));
        const float b = static_cast<float>(RandomWhole(r.b.n, r.b.m));
        const float c = static_cast<float>(RandomWhole(r.c.n, r.c.m));
        if (acceptedValues(row, a, b, c)) {
            Problem p;
            p.a = PlainText(a);
            p.b = PlainText(b);
            p.c = PlainText(c);
            p.op1 = r.op1;
            p.op2 = r.op2;
            return p;
        }
    }
}

QString Answer(int row, const QString& aText, const QString& bText, const QString& cText)
{
    const Row& r = rowAt(row);
    const double a = TextValue(aText);
    const double b = TextValue(bText);
    const double c = TextValue(cText);
    const double value = r.leftBracket ? apply(r.op2, apply(r.op1, a, b), c)
                                       : apply(r.op1, a, apply(r.op2, b, c));
    return SignedText(value);
}

} // namespace d1
