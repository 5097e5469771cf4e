#pragma once
// The page that six decimal sheets share (e1, e2, e3, h1, h2, h4): left
// operand, centred sign, right operand, bracket and answer on ten rows. The
// sheets differ in their instruction, their rules (decimal_rules.h) and, on
// h4, where the left operand stands on paper.

#include <QString>
#include <memory>

class SheetKind;

// The sheet of "e1", "e2", "e3", "h1", "h2" or "h4"; nullptr for another code.
std::unique_ptr<SheetKind> MakeDecimalSheet(const QString& code);
