#pragma once
// The rules of the two single-fraction sheets: g1 turns an improper fraction
// into a mixed or whole number, g2 a mixed number into an improper fraction.
// The problems live only as label captions, so the rules work on captions.

#include "sheets/fractions/fraction.h"

#include <array>

using FractionRows = std::array<FractionCaptions, 10>;

// g1: rows 0-7 over 4, 2, 6, 9, 7, 3, 8, 5, the numerator drawn from 0..99
// until it is not below the denominator; rows 8-9 draw the denominator from
// 0..9 until it is at least 2, then the numerator likewise. No whole parts.
FractionRows DrawImproperRows();
// The whole part and the remainder over the problem's denominator; a
// remainder of 0 leaves the fraction empty.
FractionCaptions ImproperAnswer(const FractionCaptions& problem);

// g2: the whole part from 0..9 until it is at least 1; rows 0-7 over 3, 5,
// 6, 9, 2, 7, 4, 8 with the numerator drawn from 0..9 until it is above 0
// and below the denominator (row 4 is always 1 over 2); rows 8-9 draw
// denominator and numerator as one pair until the numerator is above 0 and
// below the denominator.
FractionRows DrawMixedRows();
// The improper fraction over the problem's denominator. g2 has no whole
// part in its answer, so the whole caption stays empty.
FractionCaptions MixedAnswer(const FractionCaptions& problem);
