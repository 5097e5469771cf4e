/*
 * Draws the ten rows of an addition, subtraction or mixed sheet and works out a row's answer. Each
 * kind in the two tables joins a draw order to a test; DrawFractionRow fills captions in that
 * order and starts over until the test passes. FractionSumAnswer later reads the same captions
 * back, so a row's texts are the only state that passes from drawing to answering.
 */
#include "sheets/fractions/fraction_sum_rules.h"

#include "sheets/signs.h"
#include "worksheet/numbers.h"

namespace {

using Part = FractionRowKind::Part;

// Both numerators are at least 1 wherever this is used, so it also turns away the drawn
// denominators 0 and 1.
bool properFractions(const DrawnParts& p) { return p.d > p.a && p.d > p.b; }

bool sumBelowOne(const DrawnParts& p) { return p.d > p.a + p.b; }
// A sum of exactly one passes neither this nor sumBelowOne: 2/5 + 3/5 is redrawn, while 4/5 + 3/5
// stands here.
bool sumAboveOne(const DrawnParts& p) { return properFractions(p) && p.d < p.a + p.b; }
bool leftGreater(const DrawnParts& p) { return properFractions(p) && p.a > p.b; }
bool mixedLeftGreater(const DrawnParts& p)
{
    // Both sides are counted in d-ths, so no inexact quotient is compared: 3 1/5 against 2 4/5 is
    // 16 > 14 and passes, although 1 < 4.
    return properFractions(p) && p.A * p.d + p.a > p.B * p.d + p.b;
}
// The left whole number is at least 1, so a proper right fraction is enough to keep the difference
// above 0.
bool rightProper(const DrawnParts& p) { return p.d > p.b; }
bool wholeLeftGreater(const DrawnParts& p) { return p.d > p.b && p.A > p.B; }

using signs::kHalfMinus;
using signs::kHalfPlus;

const std::array<FractionRowKind, 5>& additions()
{
    static const std::array<FractionRowKind, 5> k{{
        {kHalfPlus, {Part::LeftNumerator, Part::RightNumerator}, false, sumBelowOne},
        {kHalfPlus, {Part::LeftNumerator, Part::RightNumerator}, false, sumAboveOne},
        {kHalfPlus, {Part::LeftWhole, Part::LeftNumerator, Part::RightNumerator}, false, properFractions},
        {kHalfPlus, {Part::LeftNumerator, Part::RightWhole, Part::RightNumerator}, false, properFractions},
        {kHalfPlus, {Part::LeftWhole, Part::LeftNumerator, Part::RightWhole, Part::RightNumerator}, false,
         properFractions},
    }};
    return k;
}

const std::array<FractionRowKind, 5>& subtractions()
{
    static const std::array<FractionRowKind, 5> k{{
        {kHalfMinus, {Part::LeftNumerator, Part::RightNumerator}, false, leftGreater},
        // a + b > d, as the additions' second kind: with or without borrowing.
        {kHalfMinus, {Part::LeftWhole, Part::LeftNumerator, Part::RightNumerator}, false, sumAboveOne},
        {kHalfMinus, {Part::LeftWhole, Part::RightWhole, Part::LeftNumerator, Part::RightNumerator}, false,
         mixedLeftGreater},
        {kHalfMinus, {Part::LeftWhole, Part::RightNumerator}, true, rightProper},
        {kHalfMinus, {Part::LeftWhole, Part::RightWhole, Part::RightNumerator}, true, wholeLeftGreater},
    }};
    return k;
}

// Returns a reference into the row, so the draw loop writes each caption in place.
QString& captionOf(FractionSumRow& row, Part part)
{
    switch (part) {
    case Part::LeftWhole: return row.left.whole;
    case Part::LeftNumerator: return row.left.numerator;
    case Part::RightWhole: return row.right.whole;
    case Part::RightNumerator: break;
    }
    return row.right.numerator;
}

// The caption that tells a row's denominator: the right operand always has
// one (on rows with a left fraction both hold the same text).
const QString& denominatorOf(const FractionSumRow& row)
{
    return row.right.denominator;
}

void drawPairs(FractionSumRows& rows, const std::array<FractionRowKind, 5>& kinds)
{
    for (size_t k = 0; k < kinds.size(); ++k) {
        rows[2 * k] = DrawFractionRow(kinds[k]);
        // The first row of the pair stays as drawn; the loop can end because every kind accepts
        // more than one denominator.
        do
            rows[2 * k + 1] = DrawFractionRow(kinds[k]);
        while (denominatorOf(rows[2 * k + 1]) == denominatorOf(rows[2 * k]));
    }
}

} // namespace

FractionSumRow DrawFractionRow(const FractionRowKind& kind)
{
    for (;;) {
        FractionSumRow row;
        for (Part part : kind.order)
            captionOf(row, part) = PlainText(static_cast<float>(RandomWhole(9, 1)));
        const qint16 d = static_cast<qint16>(RandomWhole(10, 0));
        // Parts the kind does not draw still have empty captions here and count as 0 in the test.
        const DrawnParts parts{TextValue(row.left.whole), TextValue(row.left.numerator),
                               TextValue(row.right.whole), TextValue(row.right.numerator), double(d)};
        if (!kind.accepted(parts))
            continue;
        row.sign = kind.sign;
        row.right.denominator = PlainText(d);
        row.right.bar = FractionBar();
        // A whole left operand keeps its bar and denominator empty, and the answer then takes the
        // right operand's: 3 - 1 2/5 gives 1 3/5.
        if (!kind.leftWhole) {
            row.left.denominator = row.right.denominator;
            row.left.bar = FractionBar();
        }
        return row;
    }
}

FractionSumRows DrawAdditionRows()
{
    FractionSumRows rows;
    drawPairs(rows, additions());
    return rows;
}

FractionSumRows DrawSubtractionRows()
{
    FractionSumRows rows;
    drawPairs(rows, subtractions());
    return rows;
}

FractionSumRows DrawMixedSumRows()
{
    FractionSumRows rows;
    for (size_t k = 0; k < 5; ++k)
        rows[k] = DrawFractionRow(additions()[k]);
    for (size_t k = 0; k < 5; ++k)
        rows[k + 5] = DrawFractionRow(subtractions()[k]);
    return rows;
}

FractionCaptions FractionSumAnswer(const FractionSumRow& row)
{
    const Fraction left = Fraction::fromCaptions(row.left);
    const Fraction right = Fraction::fromCaptions(row.right);
    // The operation comes from the row's own sign caption; anything but kHalfMinus adds.
    return (row.sign == kHalfMinus ? left.minus(right) : left.plus(right)).captions();
}
