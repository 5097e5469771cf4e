#pragma once
// The five fraction windows: g1 and g2 with one fraction a row, g3 to g5 on
// the two-operand fraction page.

#include "worksheet/kind.h"

#include <QString>
#include <memory>

// "g1" or "g2"; nullptr for another code.
std::unique_ptr<SheetKind> MakeMixedNumberSheet(const QString& code);
// "g3", "g4" or "g5"; nullptr for another code.
std::unique_ptr<SheetKind> MakeFractionSumSheet(const QString& code);
