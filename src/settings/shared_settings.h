#pragma once
#include <QString>
#include <QtGlobal>

// The program-wide settings and state, in memory for one run only.
struct SharedSettingsRecord {
    QString UserFontName;
    qint16 UserFontSize = 0;
    qint16 AnswerFlag = 0;
    QString SoundSwitch;
};

SharedSettingsRecord& SharedSettings();

// Plays a wave file from the current directory when the switch is exactly "on".
void PlayWave(const QString& WaveFile, qint16 WaitFlag, const QString& SoundSwitch);
