/*
 * Draws and solves area-unit conversions from one table of ten rows. DrawF1Row multiplies the
 * row's quantityFactor by a random k and writes the product as a caption; F1Answer reads that
 * caption back and applies the factor of the same row. Both must therefore be given the same row
 * index.
 */
#include "sheets/decimals/f1_rules.h"

#include "worksheet/numbers.h"

#include <array>

namespace {

using namespace f1units;

const std::array<F1Conversion, 10>& conversions()
{
    static const std::array<F1Conversion, 10> table{{
        {1, kSquareMetre, kSquareCentimetre, 10000, true},
        {10000, kSquareCentimetre, kSquareMetre, 10000, false},
        {1, kAre, kSquareMetre, 100, true},
        {100, kSquareMetre, kAre, 100, false},
        {1, kHectare, kAre, 100, true},
        {100, kAre, kHectare, 100, false},
        {1, kHectare, kSquareMetre, 10000, true},
        {10000, kSquareMetre, kHectare, 10000, false},
        {1, kSquareKilometre, kSquareMetre, 1000000, true},
        {1000000, kSquareMetre, kSquareKilometre, 1000000, false},
    }};
    return table;
}

} // namespace

const F1Conversion& F1ConversionOf(int row)
{
    // row must be 0 to 9; the index is not checked.
    return conversions()[static_cast<size_t>(row)];
}

qint32 DrawF1Multiplier()
{
    qint32 k = RandomWhole(10, 0);
    while (k < 2)
        k = RandomWhole(10, 0);
    return k;
}

F1Problem DrawF1Row(int row)
{
    const F1Conversion& c = F1ConversionOf(row);
    const qint32 k = DrawF1Multiplier();
    return {PlainText(static_cast<qint32>(k * c.quantityFactor)), c.unit, c.target};
}

QString F1Answer(int row, const QString& quantity)
{
    const F1Conversion& c = F1ConversionOf(row);
    const double q = TextValue(quantity);
    // Row 1 with k = 3 reads "30000", and 30000 / 10000 gives 3.
    const double v = c.multiply ? q * c.factor : q / c.factor;
    return SignedText(v) + c.target;
}
