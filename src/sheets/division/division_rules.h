#pragma once
// The rules of the six division sheets: how each row's numbers are drawn and
// accepted, what keeps b1's rows apart, and the answer texts. The problems
// live only as label captions, so everything here works on caption texts.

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

// One number of a try, as PlainText of a whole number.
QString DrawCaption(const WholeDraw& draw);
// Tries the recipe until it is accepted: each try draws the dividend, then
// the divisor, then tests the two captions. No limit on the tries.
DivisionProblem DrawRow(const RowRecipe& recipe);

// The recipe of row i (0 to 9) on "b1" ... "b6"; nullptr for another code or row.
const RowRecipe* DivisionRecipe(const QString& code, int row);

// The ten rows of a sheet in row order. b1 adds its rules that keep the rows
// of a block apart; the other sheets draw each row on its own.
DivisionRows DrawDivisionRows(const QString& code);
DivisionRows DrawB1Rows();

// The answer texts, read back from the captions as 32-bit whole numbers.
// " 4" for the exact rows; " 1あまり 10" with a remainder, a remainder of 0
// written too.
QString QuotientAnswer(const QString& dividend, const QString& divisor);
QString RemainderAnswer(const QString& dividend, const QString& divisor);
// Rows 0-4 on b1 and row 0 on b6 are exact and show the quotient alone.
bool IsQuotientOnlyRow(const QString& code, int row);
QString DivisionAnswer(const QString& code, int row, const DivisionProblem& problem);
