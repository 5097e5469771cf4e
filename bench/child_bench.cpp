// The figures measured in child processes, each the program beside a bare Qt
// program that shows the same: start to the first window exposed, peak
// resident memory 400 ms after it, and resident memory per Regenerate press.
// Both children are this binary started anew (children.cpp), so both load
// the same libraries; the clock runs from the spawn until the child's line
// arrives.

#include "bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

const char* const kChildOption = "--bench-child=";

namespace {

constexpr int kStartRounds = 15;
constexpr int kPeakRounds = 5;

// The children's environment: this one's, with a folder of their own for the
// single-copy lock, and sound going to ALSA's null device, so that the
// program's sounds are silent even where a sound card exists.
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

// One run of a child: the milliseconds until its line arrived and the line
// after `expected` (the window it should show first, or the figure's name; a
// second copy's warning would be another), or a negative time when it failed.
struct ChildRun {
    double ms = -1;
    std::string rest;
};

ChildRun spawnChild(const ChildEnvironment& env, const std::string& request, const std::string& expected)
{
    env.clearLock();
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string option = kChildOption + request;
    char* args[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(option.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, args,
                                    const_cast<char**>(env.pointers.data()));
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
    if (spawned != 0 || line.rfind(expected, 0) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s reported: %s\n", request.c_str(), line.c_str());
        return {};
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            line.substr(expected.size(), line.find('\n') - expected.size())};
}

// The program and the bare program in interleaved rounds (one of each first,
// to warm the disk cache), so that a change in the machine's load falls on
// both; the medians of `figure` taken from each run.
bool interleaved(benchmark::State& state, const std::string& kind, int rounds,
                 const std::function<double(const ChildRun&)>& figure, double& app, double& bare)
{
    const ChildEnvironment env;
    std::vector<double> apps, bares;
    for (int round = -1; round < rounds; ++round) {
        const ChildRun a = spawnChild(env, "app:" + kind, "exposed Main_form");
        const ChildRun b = spawnChild(env, "bare:" + kind, "exposed bare");
        if (a.ms < 0 || b.ms < 0) {
            state.SkipWithError("a child did not report its first window");
            return false;
        }
        if (round >= 0) {
            apps.push_back(figure(a));
            bares.push_back(figure(b));
        }
    }
    app = median(apps);
    bare = median(bares);
    return true;
}

double peakMegabytes(const ChildRun& r)
{
    const size_t at = r.rest.find(" peak ");
    return at == std::string::npos ? -1 : std::stod(r.rest.substr(at + 6)) / 1024;
}

void BM_Startup(benchmark::State& state)
{
    for (auto _ : state) {
        double app = 0, bare = 0;
        if (!interleaved(state, "start", kStartRounds, [](const ChildRun& r) { return r.ms; }, app, bare))
            return;
        state.SetIterationTime(app / 1000);
        state.counters["app_ms"] = app;
        state.counters["bare_ms"] = bare;
        state.counters["ratio"] = app / bare;
    }
}

void BM_PeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        double app = 0, bare = 0;
        if (!interleaved(state, "peak", kPeakRounds, peakMegabytes, app, bare))
            return;
        if (app <= 0 || bare <= 0) {
            state.SkipWithError("a child did not report its peak");
            return;
        }
        state.counters["app_mb"] = app;
        state.counters["bare_mb"] = bare;
        state.counters["ratio"] = app / bare;
    }
}

void BM_RegenerateMemory(benchmark::State& state)
{
    const ChildEnvironment env;
    for (auto _ : state) {
        const ChildRun a = spawnChild(env, "app:regenerate", "regenerated ");
        const ChildRun b = spawnChild(env, "bare:regenerate", "regenerated ");
        if (a.ms < 0 || b.ms < 0) {
            state.SkipWithError("a child did not finish its presses");
            return;
        }
        const double app = std::stod(a.rest) / 1024, bare = std::stod(b.rest) / 1024;
        state.counters["app_kb"] = app;
        state.counters["bare_kb"] = bare;
        state.counters["over_kb"] = app - bare;
    }
}

} // namespace

void registerChildBenchmarks()
{
    benchmark::RegisterBenchmark("startup", BM_Startup)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("peak_memory", BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("regenerate_memory", BM_RegenerateMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace bench
