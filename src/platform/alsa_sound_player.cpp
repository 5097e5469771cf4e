#include "platform/alsa_sound_player.h"

#include <QDir>
#include <QFile>

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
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
        // Opened without waiting (a pipe's open would wait for a writer),
        // then played only when it is a regular file.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
            || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            ::close(fd);
            return;
        }
        handle = sf_open_fd(fd, SFM_READ, &info, /*close_desc*/ SF_TRUE);
        if (!handle)
            return;   // libsndfile has closed fd
        if (info.channels < 1 || info.samplerate < 1) {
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

// Everything the worker thread touches. The thread holds it too, so a worker
// left behind by the destructor never reaches freed memory.
struct AlsaSoundPlayer::Worker {
    explicit Worker(QString d) : device(std::move(d)) {}

    void run();
    // Plays one file until it ends or request generation moves past gen.
    void playFile(const QString& path, std::uint64_t gen);
    bool superseded(std::uint64_t gen) const { return quitting || generation != gen; }
    void setCurrent(const QString& path)
    {
        std::lock_guard lock(mutex);
        current = path;
    }

    const QString device;

    mutable std::mutex mutex;
    std::condition_variable wake;      // worker: a request came in, or quit
    std::condition_variable finished;  // callers: the worker caught up or left
    QString pendingPath;
    std::uint64_t requested = 0;       // generation of the newest request
    std::uint64_t taken = 0;           // generation the worker took last
    std::uint64_t done = 0;            // generation the worker finished last
    bool quit = false;
    bool exited = false;               // run() has returned
    QString current;

    std::atomic<std::uint64_t> generation{0};  // mirror of requested for the hot loop
    std::atomic<bool> quitting{false};
    std::atomic<std::uint64_t> framesWritten{0};
};

AlsaSoundPlayer::AlsaSoundPlayer(QString device)
    : worker_(std::make_shared<Worker>(std::move(device)))
{
    silenceAlsaOnce();
    thread_ = std::thread([w = worker_] { w->run(); });
}

AlsaSoundPlayer::~AlsaSoundPlayer()
{
    Worker& w = *worker_;
    std::unique_lock lock(w.mutex);
    w.quit = true;
    w.quitting = true;
    w.wake.notify_all();
    // A worker between chunks sees quit within milliseconds; one stuck in a
    // device's open or in a library call may never return, and the end of the
    // program must not wait for it.
    const bool left = w.finished.wait_for(lock, std::chrono::milliseconds(kQuitWaitMillis),
                                          [&] { return w.exited; });
    lock.unlock();
    if (left)
        thread_.join();
    else
        thread_.detach();
}

void AlsaSoundPlayer::play(const QString& fileName, bool wait)
{
    // The name counts from the directory current now, not when the worker
    // gets to it.
    const QString path = QDir::current().absoluteFilePath(fileName);
    Worker& w = *worker_;
    std::unique_lock lock(w.mutex);
    w.pendingPath = path;
    const std::uint64_t gen = ++w.requested;
    w.generation = gen;
    w.wake.notify_all();
    if (wait)
        w.finished.wait(lock, [&] { return w.done >= gen || w.quit; });
}

QString AlsaSoundPlayer::currentFile() const
{
    std::lock_guard lock(worker_->mutex);
    return worker_->current;
}

std::uint64_t AlsaSoundPlayer::framesWritten() const
{
    return worker_->framesWritten.load();
}

bool AlsaSoundPlayer::waitForIdle(int msTimeout)
{
    Worker& w = *worker_;
    std::unique_lock lock(w.mutex);
    return w.finished.wait_for(lock, std::chrono::milliseconds(msTimeout),
                               [&] { return w.done == w.requested; });
}

void AlsaSoundPlayer::Worker::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return quit || taken != requested; });
        if (quit)
            break;
        const QString path = pendingPath;
        const std::uint64_t gen = taken = requested;
        lock.unlock();
        playFile(path, gen);
        lock.lock();
        done = gen;
        finished.notify_all();
    }
    done = requested;
    exited = true;
    finished.notify_all();
}

void AlsaSoundPlayer::Worker::playFile(const QString& path, std::uint64_t gen)
{
    SoundFile file(path);
    if (!file.handle || superseded(gen))
        return;
    Pcm pcm;
    snd_pcm_uframes_t period = 0;
    if (!openDevice(pcm, device, file.info, period))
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
            framesWritten += std::uint64_t(n);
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
