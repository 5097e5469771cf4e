#pragma once
// The program's sound player on Linux: wave files read with libsndfile and
// played through ALSA by one worker thread.
//
// play() only resolves the name against the current directory and hands the
// request over; the worker does the file and device work. The worker writes
// short chunks and checks between them whether a newer request came in, so a
// new sound (or a name that turns out to be missing) cuts the old one off at
// once. Anything that fails, from a missing file to a machine without any
// sound device, gives silence: no message, no beep, nothing in the log.

#include "platform/services.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace platform {

class AlsaSoundPlayer : public SoundPlayer {
public:
    // device: an ALSA PCM name. "default" reaches the desktop's sound server;
    // tests hand in "null" or a "file" device to watch the data.
    explicit AlsaSoundPlayer(QString device = QStringLiteral("default"));
    ~AlsaSoundPlayer() override;
    AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
    AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

    // Returns at once unless wait is true; then it returns when this sound
    // has ended, failed or been cut off by a newer one.
    void play(const QString& fileName, bool wait) override;

    // What the worker is doing, for tests and diagnostics.
    // The absolute path of the sound on the device now; empty when silent.
    QString currentFile() const;
    // Frames the device has accepted since construction, over all sounds.
    std::uint64_t framesWritten() const { return framesWritten_.load(); }
    // True once every request so far has been dealt with (played to its end,
    // cut off or dropped); false when msTimeout ran out first.
    bool waitForIdle(int msTimeout);

private:
    void run();
    // Plays one file until it ends or request generation moves past gen.
    void playFile(const QString& path, std::uint64_t gen);
    bool superseded(std::uint64_t gen) const;
    void setCurrent(const QString& path);

    const QString device_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // worker: a request came in, or quit
    std::condition_variable finished_;  // callers: the worker caught up
    QString pendingPath_;
    std::uint64_t requested_ = 0;       // generation of the newest request
    std::uint64_t taken_ = 0;           // generation the worker took last
    std::uint64_t done_ = 0;            // generation the worker finished last
    bool quit_ = false;
    QString current_;

    std::atomic<std::uint64_t> generation_{0};  // mirror of requested_ for the hot loop
    std::atomic<bool> quitting_{false};
    std::atomic<std::uint64_t> framesWritten_{0};
    std::thread worker_;
};

} // namespace platform
