#pragma once
// h3 on the two-operand row page: dividend, "÷", divisor, bracket and answer
// on ten rows in two blocks of five, each block under its own instruction
// line. Its rules are in h3_rules.h.

#include "worksheet/kind.h"

KindEntry H3Kind();
