/*
 * Keeps one settings record, built on first use and shared by every caller, and plays waves when
 * sound is on.
 */
#include "settings/shared_settings.h"
#include "platform/services.h"

SharedSettingsRecord& SharedSettings()
{
    static SharedSettingsRecord record;
    return record;
}

void PlayWave(const QString& WaveFile, qint16 WaitFlag, const QString& SoundSwitch)
{
    if (SoundSwitch != QStringLiteral("on"))
        return;
    if (auto* player = platform::services().sound)
        player->play(WaveFile, WaitFlag != 0);
}
