#include "platform/startup.h"
#include "platform/fontconfig_font_lookup.h"

#include <QDir>
#include <alsa/asoundlib.h>

namespace platform {

namespace {
// ALSA writes its complaints (no card, busy device) to stderr; a missing
// sound must stay silent.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void prepareProcess(const QString& programDir)
{
    // Must run before Qt's font database reads fontconfig, so the designs'
    // Windows font names resolve to the installed Japanese families.
    installFontAliases(QDir(programDir).filePath(QStringLiteral("vornikel-fonts.conf")));
    snd_lib_error_set_handler(quietAlsa);
}

} // namespace platform
