#pragma once
class QCoreApplication;

namespace platform {
// Installs Qt's Japanese translations so Qt's own dialogs (font, print) speak
// Japanese. False when they are not installed; the dialogs then stay English.
bool installTranslations(QCoreApplication& app);
} // namespace platform
