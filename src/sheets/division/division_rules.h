#pragma once
// The rules of the six division sheets: how each row's numbers are drawn and
// accepted, what keeps b1's rows apart, and the answer texts. The problems
// live only as label captions, so everything here works on caption texts.

#include "worksheet/row_page.h"

#include <QString>
#include <array>

struct DivisionProblem {
    QString dividend;   // caption of LQ
    QString divisor;    // caption of RQ
};
using DivisionRows = std::array<DivisionProblem, 10>;

// floor(n * R) + m, then times scale (b1's multiples of ten).
struct WholeDraw {
    qint32 n = 1;
    qint32 m = 0;
    qint32 scale = 1;
};

using RowTest = bool (*)(const QString& dividend, const QString& divisor);

struct RowRecipe {
    WholeDraw dividend;
    WholeDraw divisor;
    RowTest accepted = nullptr;
};

using DivisionRecipes = std::array<RowRecipe, 10>;

// One division sheet's rules: its rows' recipes, whether the rows of a block
// are kept apart, and the rows answered with the quotient alone.
struct DivisionSheet {
    DivisionRecipes recipes;
    // Blocks rows 0-1 and 5-6 share neither number between their two rows;
    // blocks 2-4 and 7-9 have three different divisors.
    bool blocksKeptApart = false;
    PerRow<bool> quotientOnly = false;
};

// One number of a try, as PlainText of a whole number.
QString DrawCaption(const WholeDraw& draw);
// Tries the recipe until it is accepted: each try draws the dividend, then
// the divisor, then tests the two captions. No limit on the tries.
DivisionProblem DrawRow(const RowRecipe& recipe);

// The ten rows of a sheet in row order, each drawn on its own or, with
// blocksKeptApart, by the rules that keep a block's rows apart.
DivisionRows DrawDivisionRows(const DivisionSheet& sheet);

// The answer texts, read back from the captions as 32-bit whole numbers.
// " 4" for the exact rows; " 1あまり 10" with a remainder, a remainder of 0
// written too.
QString QuotientAnswer(const QString& dividend, const QString& divisor);
QString RemainderAnswer(const QString& dividend, const QString& divisor);
QString DivisionAnswer(const DivisionSheet& sheet, int row, const DivisionProblem& problem);

// The draws and tests that the sheets' recipes are made of.
namespace division {
inline constexpr WholeDraw kTens{9, 1, 10};             // 10 to 90
inline constexpr WholeDraw kHundredsOfTens{90, 10, 10}; // 100 to 990
inline constexpr WholeDraw kTenDivisor{8, 2, 10};       // 20 to 90
inline constexpr WholeDraw kTwoDigits{90, 10, 1};
inline constexpr WholeDraw kThreeDigits{900, 100, 1};
inline constexpr WholeDraw kFourDigits{9000, 1000, 1};

// Compared as texts: equal-length digit texts order as numbers, but "180"
// against "90" does not, which b6's first row relies on.
bool greaterExact(const QString& a, const QString& b);
bool exactOnly(const QString& a, const QString& b);
bool greaterInexact(const QString& a, const QString& b);
bool inexact(const QString& a, const QString& b);
bool greater(const QString& a, const QString& b);
bool greaterLargeBySmall(const QString& a, const QString& b);   // a > 70, b < 40
bool quotientBelow10(const QString& a, const QString& b);
bool quotientAbove10(const QString& a, const QString& b);
bool quotientAbove100(const QString& a, const QString& b);
bool quotientBelow100(const QString& a, const QString& b);
bool quotientTwoDigits(const QString& a, const QString& b);

// Rows 0-4 take first, rows 5-9 second.
DivisionRecipes TwoBlocks(const RowRecipe& first, const RowRecipe& second);
} // namespace division
