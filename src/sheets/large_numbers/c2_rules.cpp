// c2's rules without widgets: the draws, their test and the answers.

#include "sheets/large_numbers/c2_sheet.h"
#include "sheets/large_numbers/rounding.h"
#include "worksheet/numbers.h"
#include "sheets/signs.h"

#include <cmath>
#include <stdexcept>

namespace c2 {

const std::array<Row, 10>& Rows()
{
    // Rows 0-4: four or five digits to the thousands; 5-9: six or seven
    // digits to the hundred-thousands.
    static const std::array<Row, 10> rows = {{
        {false, 5, 1000, 3}, {false, 5, 1000, 3}, {false, 5, 1000, 3},
        {true, 5, 1000, 3}, {true, 5, 1000, 3},
        {false, 7, 100000, 5}, {false, 7, 100000, 5},
        {true, 7, 100000, 5}, {true, 7, 100000, 5}, {true, 7, 100000, 5},
    }};
    return rows;
}

namespace {
const Row& rowAt(int row)
{
    if (row < 0 || row >= 10)
        throw std::out_of_range("c2 row out of range");
    return Rows()[static_cast<size_t>(row)];
}

qint64 wholeValue(const QString& caption)
{
    return static_cast<qint64>(std::llround(TextValue(caption)));
}
} // namespace

bool Accepted(int row, const QString& left, const QString& right)
{
    const Row& r = rowAt(row);
    const double a = TextValue(left);
    const double b = TextValue(right);
    // A subtraction needs only the right number above the limit: the left
    // one is greater still.
    if (r.subtract)
        return a > b && b > r.above;
    return a > r.above && b > r.above;
}

Problem DrawProblem(int row)
{
    const Row& r = rowAt(row);
    const auto n = static_cast<qint32>(PowerOfTen(r.digitsLimit));
    for (;;) {
        Problem p;
        p.left = PlainText(static_cast<double>(RandomWhole(n, 0)));
        p.right = PlainText(static_cast<double>(RandomWhole(n, 0)));
        if (Accepted(row, p.left, p.right)) {
            p.sign = r.subtract ? signs::kMinus : signs::kPlus;
            return p;
        }
    }
}

QString Answer(int row, const QString& left, const QString& right)
{
    const Row& r = rowAt(row);
    // Each number is rounded before the sum or difference, never after.
    const qint64 a = RoundHalfUp(wholeValue(left), r.place);
    const qint64 b = RoundHalfUp(wholeValue(right), r.place);
    return SignedText(static_cast<double>(r.subtract ? a - b : a + b));
}

} // namespace c2
