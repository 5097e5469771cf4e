#pragma once
#include <QString>
// Process set-up that must happen before the QApplication starts: the font
// aliases that map the designs' Windows font names to installed Japanese
// fonts, and a quiet sound library.
namespace platform {
void prepareProcess(const QString& programDir);
} // namespace platform
