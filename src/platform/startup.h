#pragma once
#include <QString>
// Process set-up that must happen before the QApplication starts: the font
// aliases that map the designs' Windows font names to installed Japanese
// fonts, and a quiet sound library.
namespace platform {
// The folder of the running program's own file, symbolic links resolved.
// Usable before the QApplication exists.
QString programDirectory();
void prepareProcess(const QString& programDir);
} // namespace platform
