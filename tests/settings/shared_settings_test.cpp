/*
 * Checks that PlayWave hands a file name to the sound service only when the switch text is exactly
 * "on", and that its number decides whether the call waits. The first two tests read what a
 * recording double received. The third swaps in a real player and counts the frames it wrote. The
 * last opens the sound files themselves and measures length and loudness, so the names used above
 * are known to be playable.
 */
#include "settings/shared_settings.h"
#include "platform/alsa_sound_player.h"
#include "support/doubles.h"
#include "support/testmain.h"

#include <QDir>
#include <QtTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

class SharedSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void playWaveNeedsExactlyOn_data()
    {
        QTest::addColumn<QString>("soundSwitch");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on") << "on" << true;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("On") << "On" << false;
        QTest::newRow("ON") << "ON" << false;
        QTest::newRow("trailing blank") << "on " << false;
        QTest::newRow("leading blank") << " on" << false;
        QTest::newRow("full-width") << QString::fromUtf8("ｏｎ") << false;
        QTest::newRow("empty") << "" << false;
    }
    void playWaveNeedsExactlyOn()
    {
        QFETCH(QString, soundSwitch);
        QFETCH(bool, plays);
        doubles::TestServices services;
        PlayWave("click.wav", 0, soundSwitch);
        // A rejected switch must leave the record empty, so the exact list comparison also catches
        // a second, unwanted play.
        QCOMPARE(services.sound.played, plays ? QStringList{"click.wav"} : QStringList{});
    }

    void playWaveWaitsOnlyForNonZeroFlag_data()
    {
        QTest::addColumn<int>("waitFlag");
        QTest::addColumn<bool>("wait");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("32767") << 32767 << true;
    }
    void playWaveWaitsOnlyForNonZeroFlag()
    {
        QFETCH(int, waitFlag);
        QFETCH(bool, wait);
        doubles::TestServices services;
        // The column holds an int because QFETCH needs the declared type; the cast narrows it to
        // 16 bits, and 32767 is the largest value that fits.
        PlayWave("end.wav", qint16(waitFlag), "on");
        QCOMPARE(services.sound.played, QStringList{"end.wav"});
        QCOMPARE(services.sound.waits, std::vector<bool>{wait});
    }

    // With the real player: the program's own sound reaches the device, and
    // a name that is not there gives nothing at all.
    void playWaveWithTheRealPlayer()
    {
        const QString saved = QDir::currentPath();
        // PlayWave gets bare file names here, so the working directory decides where they are
        // looked up; it is put back at the end.
        QVERIFY(QDir::setCurrent(testsupport::programFilesDir()));
        // Declared before services, so it is destroyed after them and the sound pointer set below
        // stays valid for their whole life.
        platform::AlsaSoundPlayer player("null");
        doubles::TestServices services;
        platform::services().sound = &player;

        PlayWave("no-such-sound.wav", 0, "on");
        // With flag 0 the call need not wait, so the frame count is read only once the player is
        // idle.
        QVERIFY(player.waitForIdle(2000));
        QCOMPARE(player.framesWritten(), std::uint64_t(0));

        // Flag 1 makes the call wait, which is why the count can be read directly afterwards.
        PlayWave("click.wav", 1, "on");
        QVERIFY(player.framesWritten() > 0);
        const std::uint64_t afterClick = player.framesWritten();
        PlayWave("click.wav", 1, "off");
        QCOMPARE(player.framesWritten(), afterClick);
        QVERIFY(services.messages.shown.empty());
        QDir::setCurrent(saved);
    }

    void waveFilesLieBesideTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"opening.wav", "fourth.wav", "start.wav", "click.wav", "font.wav", "end.wav"})
            QTest::newRow(n) << QString(n);
    }
    void waveFilesLieBesideTheProgram()
    {
        QFETCH(QString, name);
        const QString path = QDir(testsupport::programFilesDir()).filePath(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        SF_INFO info{};
        SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        QVERIFY2(f, sf_strerror(nullptr));
        // One float per channel per frame, while sf_readf_float below counts in whole frames.
        std::vector<float> samples(std::size_t(info.frames * info.channels));
        const sf_count_t got = sf_readf_float(f, samples.data(), info.frames);
        sf_close(f);
        QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        QCOMPARE(got, info.frames);
        const double seconds = double(info.frames) / info.samplerate;
        // This also stops an empty file here, before front() and back() are used on the samples.
        QVERIFY2(seconds >= 0.03 && seconds <= 2.0, qPrintable(QString::number(seconds)));

        // Audible, not clipped, and starting and ending at silence, so it
        // neither clicks on start nor when it is cut off at its end.
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        QVERIFY2(peak > 0.1f && peak < 0.99f, qPrintable(QString::number(peak)));
        QVERIFY(std::fabs(samples.front()) < 0.02f);
        QVERIFY(std::fabs(samples.back()) < 0.02f);
    }
};

VORNIKEL_TEST_MAIN(SharedSettingsTest)
#include "shared_settings_test.moc"
