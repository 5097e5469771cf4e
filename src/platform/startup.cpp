#include "platform/startup.h"
#include "platform/fontconfig_font_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <alsa/asoundlib.h>
#include <thread>

namespace platform {

namespace {
std::thread& preparation()
{
    static std::thread t;
    return t;
}

// ALSA writes its complaints (no card, busy device) to stderr; a missing
// sound must stay silent.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
} // namespace

QString programDirectory()
{
    // argv[0] names a link, or only a bare name found on PATH; the kernel's
    // link to the running file gives the real one.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        return QFileInfo(exe).absolutePath();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void prepareProcess(const QString& programDir)
{
    // Must run before Qt's font database reads fontconfig, so the designs'
    // Windows font names resolve to the installed Japanese families.
    installFontAliases(QDir(programDir).filePath(QStringLiteral("vornikel-fonts.conf")));
    snd_lib_error_set_handler(quietAlsa);
}

void startPreparation(const QString& programDir)
{
    finishPreparation();
    snd_lib_error_set_handler(quietAlsa);
    const QString aliases = QDir(programDir).filePath(QStringLiteral("vornikel-fonts.conf"));
    preparation() = std::thread([aliases] { installFontAliases(aliases); });
}

void finishPreparation()
{
    if (preparation().joinable())
        preparation().join();
}

} // namespace platform
