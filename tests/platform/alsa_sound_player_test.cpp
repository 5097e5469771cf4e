// The real player, run against ALSA's built-in "null" device and its "file"
// plugin writing raw samples into a pipe. The pipe's reader decides how fast
// the "device" plays: paused, it holds the worker mid-sound the way a sound
// card does; draining, it lets everything through.
#include "platform/alsa_sound_player.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr short kLongValue = 1000;
constexpr short kShortValue = -2000;
constexpr int kLongFrames = kRate * 5;     // 5 s
constexpr int kShortFrames = kRate / 10;   // 0.1 s

bool writeConstantWave(const QString& path, short value, int frames)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    std::vector<short> samples(std::size_t(frames), value);
    const bool ok = sf_write_short(f, samples.data(), frames) == frames;
    sf_close(f);
    return ok;
}

// The reading end of a named pipe that an ALSA "file" device writes into.
class PipeSink {
public:
    enum class Mode { Paused, Paced, Draining };

    explicit PipeSink(const QString& path) : path_(path)
    {
        ok_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        // Opened first and non-blocking, so the device's open does not wait.
        fd_ = ok_ ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK) : -1;
        ok_ = fd_ >= 0;
        if (ok_) {
            ::fcntl(fd_, F_SETPIPE_SZ, 4096);   // a small "device buffer"
            reader_ = std::thread([this] { run(); });
        }
    }
    ~PipeSink()
    {
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }
    QString device() const { return QStringLiteral("file:'%1',raw").arg(path_); }
    void setMode(Mode m) { mode_ = m; }

    // Everything read so far, once the pipe has run empty.
    std::vector<short> samples()
    {
        for (int i = 0; i < 5000; ++i) {
            {
                std::lock_guard lock(mutex_);
                int pending = 0;
                if (::ioctl(fd_, FIONREAD, &pending) == 0 && pending == 0) {
                    std::vector<short> out(std::size_t(bytes_.size()) / 2);
                    std::memcpy(out.data(), bytes_.constData(), out.size() * 2);
                    return out;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {};
    }

private:
    void run()
    {
        char buf[4096];
        while (!stop_) {
            const Mode m = mode_;
            if (m != Mode::Paused) {
                // Paced: about real time for 16-bit mono at kRate.
                const std::size_t want = m == Mode::Paced ? kRate * 2 / 100 : sizeof buf;
                std::lock_guard lock(mutex_);
                const ssize_t n = ::read(fd_, buf, want);
                if (n > 0)
                    bytes_.append(buf, int(n));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(m == Mode::Paced ? 10 : 1));
        }
    }

    QString path_;
    bool ok_ = false;
    int fd_ = -1;
    std::atomic<Mode> mode_{Mode::Draining};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    QByteArray bytes_;
    std::thread reader_;
};

int count(const std::vector<short>& s, short value)
{
    return int(std::count(s.begin(), s.end(), value));
}

// Redirects stderr into a file for as long as it lives.
class StderrCapture {
public:
    explicit StderrCapture(const QString& path) : path_(path)
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        restore();
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot read capture>");
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QString path_;
    int saved_ = -1;
};

} // namespace

class AlsaSoundPlayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString savedCwd_;
    QString longWave_;
    QString shortWave_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        longWave_ = dir_.filePath("long.wav");
        shortWave_ = dir_.filePath("short.wav");
        QVERIFY(writeConstantWave(longWave_, kLongValue, kLongFrames));
        QVERIFY(writeConstantWave(shortWave_, kShortValue, kShortFrames));
        QFile garbage(dir_.filePath("garbage.wav"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("RIFF this is not a wave file at all");
        QVERIFY(QDir(dir_.path()).mkdir("folder.wav"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath("pipe.wav")).constData(), 0600), 0);
        QVERIFY(QDir(dir_.path()).mkdir("elsewhere"));
        savedCwd_ = QDir::currentPath();
    }

    void init() { QVERIFY(QDir::setCurrent(dir_.path())); }
    void cleanup() { QDir::setCurrent(savedCwd_); }

    void wholeSoundReachesTheDevice()
    {
        PipeSink sink(dir_.filePath("whole.fifo"));
        QVERIFY(sink.ok());
        platform::AlsaSoundPlayer player(sink.device());
        player.play("short.wav", false);
        QVERIFY(player.waitForIdle(5000));
        QCOMPARE(player.framesWritten(), std::uint64_t(kShortFrames));
        const auto samples = sink.samples();
        QCOMPARE(int(samples.size()), kShortFrames);
        QCOMPARE(count(samples, kShortValue), kShortFrames);

        // Waiting playback returns only when the sound is through.
        player.play("short.wav", true);
        QCOMPARE(player.framesWritten(), std::uint64_t(2 * kShortFrames));
        QCOMPARE(player.currentFile(), QString());
    }

    void newSoundCutsOffThePlayingOne()
    {
        PipeSink sink(dir_.filePath("cut.fifo"));
        QVERIFY(sink.ok());
        platform::AlsaSoundPlayer player(sink.device());
        sink.setMode(PipeSink::Mode::Paused);

        QElapsedTimer timer;
        timer.start();
        player.play("long.wav", false);
        QVERIFY2(timer.elapsed() < 50, "play() waited for the sound");
        QTRY_COMPARE(player.currentFile(), longWave_);

        // The worker is held by the device; the caller still goes on at once.
        timer.restart();
        player.play("short.wav", false);
        QVERIFY2(timer.elapsed() < 50, "play() waited for the device");
        // The name counted from the directory current at the call.
        QVERIFY(QDir::setCurrent(dir_.filePath("elsewhere")));

        sink.setMode(PipeSink::Mode::Draining);
        QVERIFY(player.waitForIdle(5000));
        const auto samples = sink.samples();
        const int longPlayed = count(samples, kLongValue);
        QVERIFY(longPlayed > 0);
        QVERIFY2(longPlayed < kLongFrames / 2, "the first sound was not cut off");
        QCOMPARE(count(samples, kShortValue), kShortFrames);
        QCOMPARE(int(samples.size()), longPlayed + kShortFrames);
        // The old sound stops before the new one starts: no mixing, no resuming.
        QCOMPARE(samples[std::size_t(longPlayed - 1)], kLongValue);
        QCOMPARE(samples[std::size_t(longPlayed)], kShortValue);
    }

    void missingFileStopsThePlayingSound()
    {
        PipeSink sink(dir_.filePath("missing.fifo"));
        QVERIFY(sink.ok());
        platform::AlsaSoundPlayer player(sink.device());
        sink.setMode(PipeSink::Mode::Paused);
        player.play("long.wav", false);
        QTRY_COMPARE(player.currentFile(), longWave_);

        player.play("no-such-sound.wav", false);
        sink.setMode(PipeSink::Mode::Draining);
        QVERIFY(player.waitForIdle(5000));
        QCOMPARE(player.currentFile(), QString());
        const auto samples = sink.samples();
        QVERIFY(player.framesWritten() < std::uint64_t(kLongFrames / 2));
        QCOMPARE(int(samples.size()), count(samples, kLongValue));
        QVERIFY(int(samples.size()) < kLongFrames / 2);
    }

    void destroyingWhilePlayingStopsPromptly()
    {
        PipeSink sink(dir_.filePath("destroy.fifo"));
        QVERIFY(sink.ok());
        sink.setMode(PipeSink::Mode::Paced);
        auto player = std::make_unique<platform::AlsaSoundPlayer>(sink.device());
        player->play("long.wav", false);
        QTRY_VERIFY(player->framesWritten() > 0);
        QCOMPARE(player->currentFile(), longWave_);

        QElapsedTimer timer;
        timer.start();
        player.reset();
        QVERIFY2(timer.elapsed() < 1000, "destruction waited for the sound");
        sink.setMode(PipeSink::Mode::Draining);
        QVERIFY(int(sink.samples().size()) < kLongFrames / 2);
    }

    // A device that hangs in its own open: here ALSA's "file" device on a
    // pipe that nobody reads. The caller goes on, and the player's end (the
    // program's end) waits for the stuck worker only a moment.
    void hangingDeviceDoesNotHoldTheEnd()
    {
        const QString fifo = dir_.filePath("unread.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        auto player = std::make_unique<platform::AlsaSoundPlayer>(QStringLiteral("file:'%1',raw").arg(fifo));
        QElapsedTimer timer;
        timer.start();
        player->play("short.wav", false);
        QVERIFY(timer.elapsed() < 50);
        QVERIFY2(!player->waitForIdle(300), "the device did not hang: the test shows nothing");
        QCOMPARE(player->framesWritten(), std::uint64_t(0));

        timer.restart();
        player.reset();
        QVERIFY2(timer.elapsed() < platform::AlsaSoundPlayer::kQuitWaitMillis + 500,
                 qPrintable(QString("destruction took %1 ms").arg(timer.elapsed())));
        // Let the stuck open through, so the worker left behind finishes and
        // frees its state before the test program ends.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QTest::qWait(200);
        ::close(reader);
    }

    // A pipe named like a wave file whose writer keeps it open and has sent
    // only the start of a header: reading it would wait for the rest for good.
    // The pipe is not played, and the next sound plays at once.
    void pipeWithAWriterDoesNotHoldLaterSounds()
    {
        const QString fifo = dir_.filePath("written.wav");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Read-write, so opening the writer's end does not wait for a reader.
        struct Writer {
            int fd;
            void close()
            {
                if (fd >= 0)
                    ::close(fd);
                fd = -1;
            }
            ~Writer() { close(); }
        } writer{::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK)};
        QVERIFY(writer.fd >= 0);
        QCOMPARE(::write(writer.fd, "RIFF", 4), ssize_t(4));
        platform::AlsaSoundPlayer player("null");
        QElapsedTimer timer;
        timer.start();
        // Dealt with on its own first: a second request at once could replace
        // it before the worker ever took it.
        player.play("written.wav", false);
        const bool idle = player.waitForIdle(2000);
        if (!idle)
            writer.close();   // lets a stuck worker through before the check fails
        QVERIFY2(idle, "the pipe held the player up");
        player.play("short.wav", false);
        QVERIFY(player.waitForIdle(2000));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
        QCOMPARE(player.framesWritten(), std::uint64_t(kShortFrames));
    }

    void failuresAreSilent_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("file");
        QTest::newRow("missing file") << "null" << "no-such-sound.wav";
        QTest::newRow("not a wave file") << "null" << "garbage.wav";
        QTest::newRow("a folder") << "null" << "folder.wav";
        QTest::newRow("a pipe named like a wave") << "null" << "pipe.wav";
        QTest::newRow("empty name") << "null" << "";
        QTest::newRow("no such device") << "vornikel_no_such_pcm" << "short.wav";
    }
    void failuresAreSilent()
    {
        QFETCH(QString, device);
        QFETCH(QString, file);
        StderrCapture capture(dir_.filePath("stderr.txt"));
        {
            platform::AlsaSoundPlayer player(device);
            QElapsedTimer timer;
            timer.start();
            player.play(file, false);
            player.play(file, false);
            QVERIFY(timer.elapsed() < 50);
            QVERIFY(player.waitForIdle(2000));
            QCOMPARE(player.framesWritten(), std::uint64_t(0));
            QCOMPARE(player.currentFile(), QString());
            // Waiting playback of a failing sound returns too.
            player.play(file, true);
        }
        QCOMPARE(capture.text(), QByteArray());
    }

    void nullDeviceTakesTheSound()
    {
        platform::AlsaSoundPlayer player("null");
        player.play(shortWave_, true);
        QCOMPARE(player.framesWritten(), std::uint64_t(kShortFrames));
    }
};

VORNIKEL_TEST_MAIN(AlsaSoundPlayerTest)
#include "alsa_sound_player_test.moc"
