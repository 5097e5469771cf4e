#pragma once
// The decimal sheets e1, e2, e3, h1, h2 and h4 on one shared two-operand
// page (left operand, centred sign, right operand, bracket, answer): they
// differ in their instruction, their recipes and, on h4, where the left
// operand stands on paper. h3 has its own page (h3_sheet.h).
#include "sheets/decimals/decimal_rules.h"
#include "worksheet/kind.h"

#include <vector>

namespace decimals {
// Each sheet's row recipes, as its entry draws and answers with them.
const DecimalRecipes& E1();
const DecimalRecipes& E2();
const DecimalRecipes& E3();
const DecimalRecipes& H1();
const DecimalRecipes& H2();
const DecimalRecipes& H4();
} // namespace decimals

// e1, e2, e3, h1, h2, h3 and h4 in menu order.
std::vector<KindEntry> DecimalKinds();
