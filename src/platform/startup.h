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

// The same set-up on a thread of its own, so that reading the system's font
// configuration overlaps the connection to the display; finishPreparation()
// waits for it. Nothing may use a font or the font aliases between the two:
// Qt's application object, the services and pictures may be made between
// them, as they touch no font until then.
void startPreparation(const QString& programDir);
void finishPreparation();
} // namespace platform
