// Start-up to the first window exposed: the program's own start (the splash)
// beside a bare Qt Widgets program that shows one window of the splash's
// size. Both are this binary started anew as a child, so both load the same
// libraries; the clock runs from the spawn until the child's line arrives.

#include "bench.h"

#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

const char* const kStartupChildOption = "--startup-child=";

namespace {

constexpr int kRounds = 15;

// Ends the child at the first expose of a top-level window, naming it: what
// follows (the splash's timer, the event loop) is no part of the start.
class FirstExpose : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose) {
            auto* w = qobject_cast<QWindow*>(o);
            if (w && !w->parent() && w->isExposed()) {
                const QByteArray line = "exposed " + w->objectName().toUtf8() + '\n';
                (void)!write(STDOUT_FILENO, line.constData(), size_t(line.size()));
                _exit(0);
            }
        }
        return false;
    }
};

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstExpose watch;
    app.installEventFilter(&watch);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.setFixedSize(521, 351);   // the splash window's inner size
    window.show();
    return app.exec();
}

int runApp(int argc, char** argv)
{
    FirstExpose watch;
    return application::runProcess(argc, argv, [&watch](QApplication& app) { app.installEventFilter(&watch); });
}

// One start of a child; the milliseconds until it reported the window it
// should show first (a second copy's warning would be another), or a negative
// number when it did not.
double timeChild(const std::string& exe, const std::string& mode, const std::string& window, char** env)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string option = kStartupChildOption + mode;
    char* args[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(option.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, args, env);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char buf[64];
    while (spawned == 0 && line.find('\n') == std::string::npos) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        line.append(buf, size_t(n));
    }
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(pid, &status, 0);
    if (spawned != 0 || line.rfind("exposed " + window, 0) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "start-up child %s reported: %s\n", mode.c_str(), line.c_str());
        return -1;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The children's environment: this one's, with a folder of their own for the
// single-copy lock, and sound going to ALSA's null device, so that the
// opening sound is silent even where a sound card exists.
struct ChildEnvironment {
    QTemporaryDir dir;
    std::vector<std::string> entries;
    std::vector<char*> pointers;

    ChildEnvironment()
    {
        QFile alsa(dir.filePath(QStringLiteral("asound.conf")));
        if (alsa.open(QIODevice::WriteOnly))
            alsa.write("pcm.!default { type null }\n");
        const std::string overrides[] = {
            "XDG_RUNTIME_DIR=" + QDir::toNativeSeparators(dir.path()).toStdString(),
            "ALSA_CONFIG_PATH=" + QDir::toNativeSeparators(alsa.fileName()).toStdString(),
        };
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const bool overridden = std::any_of(std::begin(overrides), std::end(overrides), [&](const std::string& o) {
                return entry.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
            });
            if (!overridden)
                entries.push_back(entry);
        }
        entries.insert(entries.end(), std::begin(overrides), std::end(overrides));
        for (std::string& e : entries)
            pointers.push_back(e.data());
        pointers.push_back(nullptr);
    }
    // A lock file left by the last child would make the next start check a
    // stale lock, which a user's first start does not.
    void clearLock() const
    {
        for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("vornikel-*.lock")}, QDir::Files))
            QFile::remove(dir.filePath(f));
    }
};

void BM_Startup(benchmark::State& state)
{
    ChildEnvironment env;
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    for (auto _ : state) {
        std::vector<double> app, bare;
        // One start of each first, to warm the disk cache; then the rounds,
        // interleaved so that a change in the machine's load falls on both.
        for (int round = -1; round < kRounds; ++round) {
            env.clearLock();
            const double a = timeChild(exe, "app", "Main_form", env.pointers.data());
            const double b = timeChild(exe, "bare", "bare", env.pointers.data());
            if (a < 0 || b < 0) {
                state.SkipWithError("a child did not report its first window");
                return;
            }
            if (round >= 0) {
                app.push_back(a);
                bare.push_back(b);
            }
        }
        const double appMs = median(app), bareMs = median(bare);
        state.SetIterationTime(appMs / 1000);
        state.counters["app_ms"] = appMs;
        state.counters["bare_ms"] = bareMs;
        state.counters["ratio"] = appMs / bareMs;
    }
}

} // namespace

int runStartupChild(const QString& mode, int argc, char** argv)
{
    if (mode == QLatin1String("app"))
        return runApp(argc, argv);
    if (mode == QLatin1String("bare"))
        return runBare(argc, argv);
    std::fprintf(stderr, "unknown start-up child mode: %s\n", qPrintable(mode));
    return 2;
}

void registerStartupBenchmark()
{
    benchmark::RegisterBenchmark("startup", BM_Startup)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench
