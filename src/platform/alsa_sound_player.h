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
//
// Nothing about a sound may hold the program up. Only regular files are
// played (a pipe named like a wave file would wait for a writer forever), and
// a device can still hang inside its own open (a sound server that never
// answers, a "file" device on a pipe). So the worker keeps its state to
// itself, and destroying the player waits for it only a moment: a worker
// still stuck then is left behind, and the process ends without it.
#include "platform/services.h"

#include <QString>

#include <cstdint>
#include <memory>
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
    std::uint64_t framesWritten() const;
    // True once every request so far has been dealt with (played to its end,
    // cut off or dropped); false when msTimeout ran out first.
    bool waitForIdle(int msTimeout);

    // How long destruction waits for a busy worker before leaving it behind.
    static constexpr int kQuitWaitMillis = 300;

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

} // namespace platform
