/*
 * Draws the ten problems of either sheet as caption text and works out an answer by parsing one
 * problem's captions again through Fraction. The draws are rejection loops: a caption is written
 * first, its number is read back with TextValue, and it is redrawn until it fits. No state is kept
 * between drawing and answering, so an answer depends on nothing but the captions passed in.
 */
#include "sheets/fractions/mixed_number_rules.h"

#include "worksheet/numbers.h"

namespace {

// A draw of floor(n * R) written at once, as the labels take it.
QString drawSingle(qint32 n)
{
    return PlainText(static_cast<float>(RandomWhole(n, 0)));
}
QString drawWhole16(qint32 n)
{
    return PlainText(static_cast<qint16>(RandomWhole(n, 0)));
}

// A numerator equal to the denominator is accepted: over 7, a 6 is redrawn but a 7 stands and
// gives a whole number. The whole caption stays empty. The loop can end because denominators here
// are at most 9 while the draw reaches 99.
FractionCaptions improperRow(const QString& denominator)
{
    FractionCaptions row;
    row.bar = FractionBar();
    row.denominator = denominator;
    do
        row.numerator = drawSingle(100);
    while (TextValue(row.numerator) < TextValue(row.denominator));
    return row;
}

} // namespace

FractionRows DrawImproperRows()
{
    static const qint32 fixed[8] = {4, 2, 6, 9, 7, 3, 8, 5};
    FractionRows rows;
    for (int i = 0; i < 8; ++i)
        rows[i] = improperRow(PlainText(fixed[i]));
    for (int i = 8; i < 10; ++i) {
        QString denominator;
        // The denominator must be settled before improperRow, which compares numerators with it.
        do
            denominator = drawSingle(10);
        while (TextValue(denominator) < 2);
        rows[i] = improperRow(denominator);
    }
    return rows;
}

FractionCaptions ImproperAnswer(const FractionCaptions& problem)
{
    // For example, 17 over 5 becomes 3 and 2 over 5, while 15 over 5 becomes 3 with no fraction.
    return Fraction::fromCaptions(problem).mixed().captions();
}

FractionRows DrawMixedRows()
{
    static const qint32 fixed[8] = {3, 5, 6, 9, 2, 7, 4, 8};
    FractionRows rows;
    for (int i = 0; i < 10; ++i) {
        FractionCaptions& row = rows[i];
        row.bar = FractionBar();
        do
            row.whole = drawWhole16(10);
        while (TextValue(row.whole) < 1);
        // Over 2, the one numerator above 0 and below the denominator is 1, so it is set without a
        // draw.
        if (i == 4) {
            row.denominator = PlainText(fixed[i]);
            row.numerator = PlainText(qint32(1));
        } else if (i < 8) {
            row.denominator = PlainText(fixed[i]);
            const double d = TextValue(row.denominator);
            for (;;) {
                row.numerator = drawWhole16(10);
                const double n = TextValue(row.numerator);
                if (n > 0 && n < d)
                    break;
            }
        } else {
            // Both numbers are redrawn together. A denominator of 0 or 1 admits no numerator, so
            // keeping it and redrawing the numerator alone would never end.
            for (;;) {
                row.denominator = drawSingle(10);
                row.numerator = drawSingle(10);
                const double n = TextValue(row.numerator);
                if (n > 0 && n < TextValue(row.denominator))
                    break;
            }
        }
    }
    return rows;
}

FractionCaptions MixedAnswer(const FractionCaptions& problem)
{
    // Every load leaves a numerator of 3 or more here, so nothing is emptied.
    FractionCaptions answer;
    // For 2 and 3 over 5 this is 2 × 5 + 3 = 13.
    answer.numerator = PlainText(Fraction::fromCaptions(problem).improperNumerator());
    answer.bar = FractionBar();
    answer.denominator = problem.denominator;
    return answer;
}
