#pragma once
// The six division sheets b1 to b6 on the two-operand row page: dividend,
// sign, divisor, bracket and answer on each of ten rows. They differ in
// their places and texts here and in their rules (division_rules.h).

#include <QString>
#include <memory>

class SheetKind;

// The sheet of "b1" ... "b6"; nullptr for another code.
std::unique_ptr<SheetKind> MakeDivisionSheet(const QString& code);
