#pragma once
// The six division sheets b1 to b6 on the two-operand row page: dividend,
// sign, divisor, bracket and answer on each of ten rows.
#include "sheets/division/division_rules.h"
#include "worksheet/kind.h"

#include <vector>

namespace division {
// Each sheet's own rules, as its entry draws and answers with them.
const DivisionSheet& B1();
const DivisionSheet& B2();
const DivisionSheet& B3();
const DivisionSheet& B4();
const DivisionSheet& B5();
const DivisionSheet& B6();
} // namespace division

// b1 to b6 in menu order.
std::vector<KindEntry> DivisionKinds();
