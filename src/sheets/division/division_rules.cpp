/*
 * Draws division problems as caption texts, tests them and works out their answers. A try writes
 * both numbers as captions first, and the tests then read those captions, so a problem is accepted
 * on exactly the texts that its answer is later worked from. Sheets with separate blocks compare
 * rows with each other as well; the others draw each row independently.
 */
#include "sheets/division/division_rules.h"

#include "worksheet/numbers.h"

namespace {

// Tests and answers share this one division, so they cannot disagree on a quotient. The divisor
// must not be 0; the draws in the division namespace start at 10 or higher.
QuotientRemainder divide(const QString& dividend, const QString& divisor)
{
    return WholeDivide(TextValue(dividend), TextValue(divisor));
}

qint32 quotient(const QString& a, const QString& b) { return divide(a, b).quotient; }
bool exact(const QString& a, const QString& b) { return divide(a, b).remainder == 0; }
bool textGreater(const QString& a, const QString& b) { return TextCompare(a, b) > 0; }

// The rows of a sheet whose blocks are kept apart: A rows 0-1, B rows 2-4,
// C rows 5-6, D rows 7-9, each block drawn by its first row's recipe.
DivisionRows drawKeptApart(const DivisionRecipes& recipes)
{
    DivisionRows rows;
    // Blocks A and C: the second row may share neither number with the first.
    auto pair = [&rows](int first, const RowRecipe& recipe) {
        rows[first] = DrawRow(recipe);
        // Both numbers are drawn anew on each try. After 60 ÷ 20, for instance, block A can only
        // go on with 90 ÷ 30 or 80 ÷ 40.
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
            // With divisors 20, 30, 20 the third row repeats the first, so the second row is drawn
            // again too and its 30 is given up. Only divisors count here; dividends may repeat.
            row = repeat ? first + 1 : row + 1;
        }
    };
    pair(0, recipes[0]);
    triple(2, recipes[2]);
    pair(5, recipes[5]);
    triple(7, recipes[7]);
    return rows;
}

} // namespace

namespace division {

bool greaterExact(const QString& a, const QString& b) { return textGreater(a, b) && exact(a, b); }
bool exactOnly(const QString& a, const QString& b) { return exact(a, b); }
bool greaterInexact(const QString& a, const QString& b) { return textGreater(a, b) && !exact(a, b); }
bool inexact(const QString& a, const QString& b) { return !exact(a, b); }
bool greater(const QString& a, const QString& b) { return textGreater(a, b); }
bool greaterLargeBySmall(const QString& a, const QString& b)
{
    // For two-digit captions the two bounds already imply the text comparison, as 71 is greater
    // than 39.
    return textGreater(a, b) && TextValue(a) > 70 && TextValue(b) < 40;
}
bool quotientBelow10(const QString& a, const QString& b) { return quotient(a, b) < 10; }
// These bounds are strict and look at the whole quotient, so 259 ÷ 25, with quotient 10 and
// remainder 9, passes neither this test nor quotientBelow10.
bool quotientAbove10(const QString& a, const QString& b) { return quotient(a, b) > 10; }
bool quotientAbove100(const QString& a, const QString& b) { return quotient(a, b) > 100; }
bool quotientBelow100(const QString& a, const QString& b) { return quotient(a, b) < 100; }
bool quotientTwoDigits(const QString& a, const QString& b)
{
    // For four digits over three the quotient is at most 9999 / 100, cut to 99, so there only the
    // lower bound rejects anything.
    const qint32 q = quotient(a, b);
    return q > 10 && q < 100;
}

DivisionRecipes TwoBlocks(const RowRecipe& first, const RowRecipe& second)
{
    return {first, first, first, first, first, second, second, second, second, second};
}

} // namespace division

QString DrawCaption(const WholeDraw& draw)
{
    // Scaling comes after the draw: kTenDivisor draws 2 to 9 and so gives just 20, 30 and so on up
    // to 90.
    return PlainText(static_cast<qint32>(RandomWhole(draw.n, draw.m) * draw.scale));
}

DivisionProblem DrawRow(const RowRecipe& recipe)
{
    // A rejected try discards both numbers. The recipe needs a test, since the default is a null
    // pointer, and one that some pair can pass, or the loop does not end.
    for (;;) {
        DivisionProblem p;
        p.dividend = DrawCaption(recipe.dividend);
        p.divisor = DrawCaption(recipe.divisor);
        if (recipe.accepted(p.dividend, p.divisor))
            return p;
    }
}

DivisionRows DrawDivisionRows(const DivisionSheet& sheet)
{
    if (sheet.blocksKeptApart)
        return drawKeptApart(sheet.recipes);
    DivisionRows rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = DrawRow(sheet.recipes[i]);
    return rows;
}

QString QuotientAnswer(const QString& dividend, const QString& divisor)
{
    return SignedText(quotient(dividend, divisor));
}

QString RemainderAnswer(const QString& dividend, const QString& divisor)
{
    // 85 and 12 give " 7あまり 1": each number is written by SignedText and brings its own leading
    // space.
    const QuotientRemainder qr = divide(dividend, divisor);
    return SignedText(qr.quotient) + QStringLiteral("あまり") + SignedText(qr.remainder);
}

QString DivisionAnswer(const DivisionSheet& sheet, int row, const DivisionProblem& problem)
{
    return sheet.quotientOnly[row] ? QuotientAnswer(problem.dividend, problem.divisor)
                                   : RemainderAnswer(problem.dividend, problem.divisor);
}
