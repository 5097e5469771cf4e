#pragma once
// The operation signs that the worksheets write: the full-width plus and
// minus (U+FF0B, U+FF0D), the multiplication and the division sign; the
// fraction sheets write the half-width plus and minus.
#include <QString>

namespace signs {
inline const QString kPlus = QStringLiteral("＋");
inline const QString kMinus = QStringLiteral("－");
inline const QString kTimes = QStringLiteral("×");
inline const QString kDivide = QStringLiteral("÷");
inline const QString kHalfPlus = QStringLiteral("+");
inline const QString kHalfMinus = QStringLiteral("-");
} // namespace signs
