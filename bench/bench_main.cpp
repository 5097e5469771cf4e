// vornikel_bench: what a user waits for, each beside the bare Qt doing the
// same visible work, and the ratios of the two printed after the runs.
// Run: ./build/vornikel_bench (the tests do not run it); Google Benchmark's
// options apply, e.g. --benchmark_filter='(load|floor)/' or
// --benchmark_repetitions=7 (the summary then takes the medians).

#include "bench.h"

#include "support/testmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench

namespace {

using bench::median;

// The console's report, then the ratios: every kind's load against its
// floor, and the start against bare Qt's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration || r.iterations == 0)
                continue;
            const std::string& name = r.run_name.function_name;
            if (!times_.count(name))
                order_.push_back(name);
            times_[name].push_back(r.real_accumulated_time / double(r.iterations));
            for (const auto& [key, counter] : r.counters)
                counters_[name][key].push_back(counter.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        bool heading = false;
        for (const std::string& name : order_) {
            if (name.rfind("load/", 0) != 0)
                continue;
            const std::string kind = name.substr(5);
            const auto floor = times_.find("floor/" + kind);
            if (floor == times_.end())
                continue;
            if (!heading) {
                out << "\nWorksheet load against its floor (wall time per window, median of the runs):\n";
                heading = true;
            }
            const double load = median(times_[name]) * 1e6, bare = median(floor->second) * 1e6;
            out << QString::asprintf("load/floor ratio %-3s load %8.1f us  floor %8.1f us  ratio %.2f\n",
                                     kind.c_str(), load, bare, load / bare).toStdString();
        }
        const auto start = counters_.find("startup");
        if (start != counters_.end() && start->second.count("app_ms") && start->second.count("bare_ms")) {
            const double app = median(start->second["app_ms"]), bare = median(start->second["bare_ms"]);
            out << "\nStart to the first window exposed (medians of interleaved rounds):\n"
                << QString::asprintf("start app/bare ratio: app %.1f ms  bare Qt %.1f ms  ratio %.2f\n", app,
                                     bare, app / bare).toStdString();
        }
        out.flush();
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::map<std::string, std::vector<double>>> counters_;
};

} // namespace

int main(int argc, char** argv)
{
    // A child of the start-up benchmark runs only its own start.
    const size_t optionLength = std::strlen(bench::kStartupChildOption);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], bench::kStartupChildOption, optionLength) == 0)
            return bench::runStartupChild(QString::fromLocal8Bit(argv[i] + optionLength), argc, argv);

    testsupport::prepareProcess();
    QApplication app(argc, argv);
    bench::registerStartupBenchmark();
    bench::registerWorksheetBenchmarks();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
