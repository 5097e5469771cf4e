/*
 * Draws division problems by trial and works their answers from the same captions. A recipe pairs
 * two number ranges with a test; DrawRow writes draws as captions and repeats until the test
 * accepts them. DrawDivisionRows does this for ten rows, but hands b1 to DrawB1Rows, whose rows
 * also depend on each other. Tests and answers both go through divide(), so a problem accepted as
 * exact is answered as exact.
 */
#include "sheets/division/division_rules.h"

#include "worksheet/numbers.h"

namespace {

QuotientRemainder divide(const QString& dividend, const QString& divisor)
{
    return WholeDivide(TextValue(dividend), TextValue(divisor));
}

qint32 quotient(const QString& a, const QString& b) { return divide(a, b).quotient; }
bool exact(const QString& a, const QString& b) { return divide(a, b).remainder == 0; }
// Compared as texts: equal-length digit texts order as numbers, but "180"
// against "90" does not, which b6's first row relies on.
bool textGreater(const QString& a, const QString& b) { return TextCompare(a, b) > 0; }

bool greaterExact(const QString& a, const QString& b) { return textGreater(a, b) && exact(a, b); }
bool exactOnly(const QString& a, const QString& b) { return exact(a, b); }
bool greaterInexact(const QString& a, const QString& b) { return textGreater(a, b) && !exact(a, b); }
bool inexact(const QString& a, const QString& b) { return !exact(a, b); }
bool greater(const QString& a, const QString& b) { return textGreater(a, b); }
// On two-digit draws this leaves dividends 71 to 99 and divisors 10 to 39, so quotients run from 1
// (71 ÷ 39) to 9 (99 ÷ 10).
bool greaterLargeBySmall(const QString& a, const QString& b)
{
    return textGreater(a, b) && TextValue(a) > 70 && TextValue(b) < 40;
}
// The recipes using this give the dividend one digit more than the divisor, so the quotient is 1
// to 9 and never 0: 100 ÷ 99 gives 1.
bool quotientBelow10(const QString& a, const QString& b) { return quotient(a, b) < 10; }
// A quotient of exactly 10 passes neither this test nor quotientBelow10: 250 ÷ 25 is drawn again
// in both blocks of b3. The pair around 100 leaves out 100 in the same way.
bool quotientAbove10(const QString& a, const QString& b) { return quotient(a, b) > 10; }
bool quotientAbove100(const QString& a, const QString& b) { return quotient(a, b) > 100; }
bool quotientBelow100(const QString& a, const QString& b) { return quotient(a, b) < 100; }
bool quotientTwoDigits(const QString& a, const QString& b)
{
    const qint32 q = quotient(a, b);
    return q > 10 && q < 100;
}

constexpr WholeDraw kTens{9, 1, 10};            // 10 to 90
constexpr WholeDraw kHundredsOfTens{90, 10, 10}; // 100 to 990
// Each divisor range starts above 0 (20 here, 10 or 100 for the plain digit ranges), so no drawn
// row divides by 0.
constexpr WholeDraw kTenDivisor{8, 2, 10};      // 20 to 90
constexpr WholeDraw kTwoDigits{90, 10, 1};
constexpr WholeDraw kThreeDigits{900, 100, 1};
constexpr WholeDraw kFourDigits{9000, 1000, 1};

// b1's four blocks: A rows 0-1, B rows 2-4, C rows 5-6, D rows 7-9.
const RowRecipe kB1A{kTens, kTenDivisor, greaterExact};
// B and D leave out the text comparison: with three digits against two it would turn down 180 ÷
// 90, because "1" sorts before "9".
const RowRecipe kB1B{kHundredsOfTens, kTenDivisor, exactOnly};
const RowRecipe kB1C{kTens, kTenDivisor, greaterInexact};
const RowRecipe kB1D{kHundredsOfTens, kTenDivisor, inexact};

using Recipes = std::array<RowRecipe, 10>;

Recipes twoBlocks(const RowRecipe& first, const RowRecipe& second)
{
    return {first, first, first, first, first, second, second, second, second, second};
}

const Recipes* recipesOf(const QString& code)
{
    // Serves DivisionRecipe only, since drawing b1 goes through DrawB1Rows, which names the blocks
    // itself. A change to the blocks must be made in both places.
    static const Recipes b1{kB1A, kB1A, kB1B, kB1B, kB1B, kB1C, kB1C, kB1D, kB1D, kB1D};
    static const Recipes b2 = twoBlocks({kTwoDigits, kTwoDigits, greater},
                                        {kTwoDigits, kTwoDigits, greaterLargeBySmall});
    static const Recipes b3 = twoBlocks({kThreeDigits, kTwoDigits, quotientBelow10},
                                        {kThreeDigits, kTwoDigits, quotientAbove10});
    static const Recipes b4 = twoBlocks({kFourDigits, kTwoDigits, quotientAbove100},
                                        {kFourDigits, kTwoDigits, quotientBelow100});
    static const Recipes b5 = twoBlocks({kFourDigits, kThreeDigits, quotientTwoDigits},
                                        {kFourDigits, kThreeDigits, quotientBelow10});
    // Row 0 compares texts of unequal length, so the dividend's leading digits decide: 840 ÷ 20
    // passes with 42, while 180 ÷ 90 is drawn again although it is exact.
    static const Recipes b6{{
        {kHundredsOfTens, kTenDivisor, greaterExact},
        {kHundredsOfTens, kTenDivisor, inexact},
        {kTwoDigits, kTwoDigits, greater},
        {kTwoDigits, kTwoDigits, greaterLargeBySmall},
        {kThreeDigits, kTwoDigits, quotientBelow10},
        {kThreeDigits, kTwoDigits, quotientAbove10},
        {kFourDigits, kTwoDigits, quotientAbove100},
        {kFourDigits, kTwoDigits, quotientBelow100},
        {kFourDigits, kThreeDigits, quotientTwoDigits},
        {kFourDigits, kThreeDigits, quotientBelow10},
    }};
    if (code == QLatin1String("b1")) return &b1;
    if (code == QLatin1String("b2")) return &b2;
    if (code == QLatin1String("b3")) return &b3;
    if (code == QLatin1String("b4")) return &b4;
    if (code == QLatin1String("b5")) return &b5;
    if (code == QLatin1String("b6")) return &b6;
    return nullptr;
}

} // namespace

QString DrawCaption(const WholeDraw& draw)
{
    return PlainText(static_cast<qint32>(RandomWhole(draw.n, draw.m) * draw.scale));
}

DivisionProblem DrawRow(const RowRecipe& recipe)
{
    for (;;) {
        DivisionProblem p;
        p.dividend = DrawCaption(recipe.dividend);
        p.divisor = DrawCaption(recipe.divisor);
        // The test sees the captions, not the drawn numbers, so it judges the very texts the
        // answer will be read from.
        if (recipe.accepted(p.dividend, p.divisor))
            return p;
    }
}

const RowRecipe* DivisionRecipe(const QString& code, int row)
{
    const Recipes* r = recipesOf(code);
    if (!r || row < 0 || row >= 10)
        return nullptr;
    return &(*r)[static_cast<size_t>(row)];
}

DivisionRows DrawB1Rows()
{
    DivisionRows rows;
    // Blocks A and C: the second row may share neither number with the first.
    auto pair = [&rows](int first, const RowRecipe& recipe) {
        rows[first] = DrawRow(recipe);
        // Only the second row is drawn again. Block A accepts just six problems (40 ÷ 20, 60 ÷ 20,
        // 60 ÷ 30, 80 ÷ 20, 80 ÷ 40, 90 ÷ 30), and each leaves at least two that share neither
        // number, so the loop can end. Narrower ranges could leave none.
        do
            rows[first + 1] = DrawRow(recipe);
        while (rows[first + 1].dividend == rows[first].dividend
               || rows[first + 1].divisor == rows[first].divisor);
    };
    // Blocks B and D: three different divisors. A repeat on the second or the
    // third row resumes at the second row; the first row stays.
    auto triple = [&rows](int first, const RowRecipe& recipe) {
        rows[first] = DrawRow(recipe);
        int row = first + 1;
        while (row <= first + 2) {
            rows[row] = DrawRow(recipe);
            bool repeat = false;
            for (int j = first; j < row; ++j)
                repeat = repeat || TextValue(rows[j].divisor) == TextValue(rows[row].divisor);
            // With divisors 20, 30, 20 the third row repeats the first, so the second and third
            // are both drawn again, even though 30 was fine.
            row = repeat ? first + 1 : row + 1;
        }
    };
    pair(0, kB1A);
    triple(2, kB1B);
    pair(5, kB1C);
    triple(7, kB1D);
    return rows;
}

DivisionRows DrawDivisionRows(const QString& code)
{
    if (code == QLatin1String("b1"))
        return DrawB1Rows();
    DivisionRows rows;
    const Recipes* recipes = recipesOf(code);
    // An unknown code gives ten rows of empty captions.
    if (!recipes)
        return rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = DrawRow((*recipes)[i]);
    return rows;
}

QString QuotientAnswer(const QString& dividend, const QString& divisor)
{
    return SignedText(quotient(dividend, divisor));
}

QString RemainderAnswer(const QString& dividend, const QString& divisor)
{
    const QuotientRemainder qr = divide(dividend, divisor);
    return SignedText(qr.quotient) + QStringLiteral("あまり") + SignedText(qr.remainder);
}

// These are the rows whose tests demand a remainder of 0. If such a recipe changes, this must
// change with it, or a remainder would be left out of the answer.
bool IsQuotientOnlyRow(const QString& code, int row)
{
    if (code == QLatin1String("b1"))
        return row >= 0 && row <= 4;
    if (code == QLatin1String("b6"))
        return row == 0;
    return false;
}

QString DivisionAnswer(const QString& code, int row, const DivisionProblem& problem)
{
    return IsQuotientOnlyRow(code, row) ? QuotientAnswer(problem.dividend, problem.divisor)
                                        : RemainderAnswer(problem.dividend, problem.divisor);
}
