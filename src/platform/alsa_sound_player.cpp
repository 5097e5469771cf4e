#include "platform/alsa_sound_player.h"

#include <QDir>
#include <QFile>

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace platform {

namespace {

// ALSA prints every failure to stderr by default; on a machine without a sound
// card that would be several lines per click.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietAlsa); });
}

// About 15 ms chunks in a 60 ms buffer: short enough that a new sound cuts in
// without a noticeable lag, long enough not to stutter on a busy desktop.
constexpr unsigned kLatencyMicros = 60000;
constexpr int kWaitMillis = 20;

struct SoundFile {
    SNDFILE* handle = nullptr;
    SF_INFO info{};
    explicit SoundFile(const QString& path)
    {
        handle = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        if (handle && (info.channels < 1 || info.samplerate < 1)) {
            sf_close(handle);
            handle = nullptr;
        }
    }
    ~SoundFile()
    {
        if (handle)
            sf_close(handle);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
};

struct Pcm {
    snd_pcm_t* handle = nullptr;
    ~Pcm()
    {
        if (handle) {
            snd_pcm_drop(handle);
            snd_pcm_close(handle);
        }
    }
};

// Opens the device for the file's rate and channels. Opening does not block
// (the device may be busy or absent); writing then waits in short steps.
bool openDevice(Pcm& pcm, const QString& device, const SF_INFO& info,
                snd_pcm_uframes_t& period)
{
    if (snd_pcm_open(&pcm.handle, device.toLocal8Bit().constData(), SND_PCM_STREAM_PLAYBACK,
                     SND_PCM_NONBLOCK) < 0) {
        pcm.handle = nullptr;
        return false;
    }
    if (snd_pcm_set_params(pcm.handle, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           unsigned(info.channels), unsigned(info.samplerate), 1, kLatencyMicros) < 0)
        return false;
    snd_pcm_uframes_t buffer = 0;
    if (snd_pcm_get_params(pcm.handle, &buffer, &period) < 0 || period == 0)
        return false;
    // Start as soon as one chunk is in, so a click shorter than the buffer
    // starts at once rather than when the buffer would be full.
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    if (snd_pcm_sw_params_current(pcm.handle, sw) == 0
        && snd_pcm_sw_params_set_start_threshold(pcm.handle, sw, period) == 0)
        snd_pcm_sw_params(pcm.handle, sw);
    return true;
}

} // namespace

AlsaSoundPlayer::AlsaSoundPlayer(QString device) : device_(std::move(device))
{
    silenceAlsaOnce();
    worker_ = std::thread([this] { run(); });
}

AlsaSoundPlayer::~AlsaSoundPlayer()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        quitting_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AlsaSoundPlayer::play(const QString& fileName, bool wait)
{
    // The name counts from the directory current now, not when the worker
    // gets to it.
    const QString path = QDir::current().absoluteFilePath(fileName);
    std::unique_lock lock(mutex_);
    pendingPath_ = path;
    const std::uint64_t gen = ++requested_;
    generation_ = gen;
    wake_.notify_all();
    if (wait)
        finished_.wait(lock, [&] { return done_ >= gen || quit_; });
}

QString AlsaSoundPlayer::currentFile() const
{
    std::lock_guard lock(mutex_);
    return current_;
}

bool AlsaSoundPlayer::waitForIdle(int msTimeout)
{
    std::unique_lock lock(mutex_);
    return finished_.wait_for(lock, std::chrono::milliseconds(msTimeout),
                              [&] { return done_ == requested_; });
}

void AlsaSoundPlayer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || taken_ != requested_; });
        if (quit_)
            break;
        const QString path = pendingPath_;
        const std::uint64_t gen = taken_ = requested_;
        lock.unlock();
        playFile(path, gen);
        lock.lock();
        done_ = gen;
        finished_.notify_all();
    }
    done_ = requested_;
    finished_.notify_all();
}

bool AlsaSoundPlayer::superseded(std::uint64_t gen) const
{
    return quitting_ || generation_ != gen;
}

void AlsaSoundPlayer::setCurrent(const QString& path)
{
    std::lock_guard lock(mutex_);
    current_ = path;
}

void AlsaSoundPlayer::playFile(const QString& path, std::uint64_t gen)
{
    SoundFile file(path);
    if (!file.handle || superseded(gen))
        return;
    Pcm pcm;
    snd_pcm_uframes_t period = 0;
    if (!openDevice(pcm, device_, file.info, period))
        return;

    setCurrent(path);
    const int channels = file.info.channels;
    std::vector<short> chunk(period * std::size_t(channels));
    bool failed = false;
    std::uint64_t frames = 0;
    while (!failed && !superseded(gen)) {
        const sf_count_t got = sf_readf_short(file.handle, chunk.data(), sf_count_t(period));
        if (got <= 0)
            break;
        sf_count_t offset = 0;
        while (offset < got && !superseded(gen)) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm.handle, chunk.data() + offset * channels,
                                                 snd_pcm_uframes_t(got - offset));
            if (n == -EAGAIN) {
                n = snd_pcm_wait(pcm.handle, kWaitMillis);
                if (n >= 0)
                    continue;
            }
            if (n < 0) {
                if (snd_pcm_recover(pcm.handle, int(n), 1) < 0) {
                    failed = true;
                    break;
                }
                continue;
            }
            offset += n;
            frames += std::uint64_t(n);
            framesWritten_ += std::uint64_t(n);
        }
    }

    // Let the tail play out, still ready to be cut off. The deadline only
    // guards against a device whose clock has stopped.
    if (!failed && frames > 0 && !superseded(gen)) {
        if (snd_pcm_state(pcm.handle) == SND_PCM_STATE_PREPARED)
            snd_pcm_start(pcm.handle);
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::microseconds(kLatencyMicros) + std::chrono::milliseconds(500);
        while (!superseded(gen) && std::chrono::steady_clock::now() < deadline) {
            snd_pcm_sframes_t delay = 0;
            if (snd_pcm_state(pcm.handle) != SND_PCM_STATE_RUNNING
                || snd_pcm_delay(pcm.handle, &delay) < 0 || delay <= 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    setCurrent(QString());
}

} // namespace platform
