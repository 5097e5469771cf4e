// c1's rules without widgets: the draws and the answers.

#include "sheets/large_numbers/c1_sheet.h"
#include "sheets/large_numbers/rounding.h"
#include "worksheet/numbers.h"

#include <cmath>
#include <stdexcept>

namespace c1 {

const std::array<Row, 10>& Rows()
{
    // Rows 0-3 at the thousands digit, 4-6 to the hundred-thousands, 7-9 to
    // two leading digits (so the place follows the row's digit count).
    static const std::array<Row, 10> rows = {{
        {5, 4}, {6, 4}, {6, 4}, {7, 4},
        {6, 5}, {8, 5}, {7, 5},
        {5, 3}, {7, 5}, {8, 6},
    }};
    return rows;
}

namespace {
const Row& rowAt(int row)
{
    if (row < 0 || row >= 10)
        throw std::out_of_range("c1 row out of range");
    return Rows()[static_cast<size_t>(row)];
}
} // namespace

QString DrawNumber(int row)
{
    const Row& r = rowAt(row);
    const auto n = static_cast<qint32>(PowerOfTen(r.digits));
    const double threshold = static_cast<double>(PowerOfTen(r.digits - 1));
    for (;;) {
        const QString caption = SignedText(RandomWhole(n, 0));
        if (TextValue(caption) > threshold)
            return caption;
    }
}

QString Answer(int row, const QString& number)
{
    const Row& r = rowAt(row);
    // The caption holds a whole number written by the load.
    const auto x = static_cast<qint64>(std::llround(TextValue(number)));
    return PlainText(static_cast<double>(RoundHalfUp(x, r.place)));
}

} // namespace c1
