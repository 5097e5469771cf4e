#pragma once
// The rules of the two-operand fraction sheets: g3 adds, g4 subtracts, g5
// mixes one row of each of their kinds. Operands share one denominator;
// answers keep it and are never reduced.

#include "sheets/fractions/fraction.h"

#include <array>
#include <vector>

struct FractionSumRow {
    FractionCaptions left;    // obi, bunsi, bar, bunbo
    QString sign;             // tasu: "+" or "-"
    FractionCaptions right;   // Robi, Rbunsi, Rbar, Rbunbo
    bool operator==(const FractionSumRow&) const = default;
};
using FractionSumRows = std::array<FractionSumRow, 10>;

// A row's drawn parts as the acceptance tests read them back from the
// captions: A and a the left whole part and numerator, B and b the right
// ones, d the shared denominator. A part the row does not draw is 0.
struct DrawnParts {
    double A = 0, a = 0, B = 0, b = 0, d = 0;
};

// One kind of row: its sign, the parts it draws (each 1 to 9) in order, the
// denominator 0..9 drawn last and written only once the row is accepted.
struct FractionRowKind {
    enum Part { LeftWhole, LeftNumerator, RightWhole, RightNumerator };
    QString sign;
    std::vector<Part> order;
    bool leftWhole = false;   // the left operand is the whole number A alone
    bool (*accepted)(const DrawnParts&) = nullptr;
};

// Draws the row until it is accepted; every part is drawn again on a
// rejection.
FractionSumRow DrawFractionRow(const FractionRowKind& kind);

// The ten rows of the addition sheet, of five kinds in pairs (rows 2k and
// 2k + 1), and of the subtraction sheet likewise: a pair's second row is
// drawn again while its denominator repeats the first row's. The mixed
// sheet takes one row of each kind, additions first, with no such rule.
FractionSumRows DrawAdditionRows();
FractionSumRows DrawSubtractionRows();
FractionSumRows DrawMixedSumRows();

// The sum or difference by the row's sign, over the row's denominator (the
// right operand's when the left is a whole number), mixed, with a whole
// part or numerator of 0 left empty.
FractionCaptions FractionSumAnswer(const FractionSumRow& row);
