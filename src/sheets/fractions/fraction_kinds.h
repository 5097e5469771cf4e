#pragma once
// The five fraction windows: g1 and g2 with one fraction a row, g3 to g5 on
// the two-operand fraction page.

#include "worksheet/kind.h"

#include <vector>

KindEntry G1Kind();
KindEntry G2Kind();
// g3, g4 and g5.
std::vector<KindEntry> FractionSumKinds();

// What the fraction windows share: the window's places and its one
// instruction line.
KindWindow FractionWindow(const char* code, const char* caption, const char* heading);
InstructionLine FractionLine(const QString& text);
