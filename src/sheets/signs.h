#pragma once
// The operation signs that the number worksheets write: the full-width plus
// and minus (U+FF0B, U+FF0D), the multiplication and the division sign.
#include <QString>

namespace signs {
inline const QString kPlus = QStringLiteral("＋");
inline const QString kMinus = QStringLiteral("－");
inline const QString kTimes = QStringLiteral("×");
inline const QString kDivide = QStringLiteral("÷");
} // namespace signs
