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
// floor, and the start, the peak memory and the memory per Regenerate press
// against bare Qt's. Each figure is the median of the
// repetitions, or their median aggregate when only aggregates are reported.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (r.error_occurred || (aggregate && r.aggregate_name != "median"))
                continue;
            const std::string& name = r.run_name.function_name;
            if (!runs_.count(name) && !medians_.count(name))
                order_.push_back(name);
            Figures& f = (aggregate ? medians_ : runs_)[name];
            f.seconds.push_back(r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit));
            for (const auto& [key, counter] : r.counters)
                f.counters[key].push_back(counter.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        bool heading = false;
        for (const std::string& name : order_) {
            const Figures* load = figures(name);
            const Figures* floor = name.rfind("load/", 0) == 0 ? figures("floor/" + name.substr(5)) : nullptr;
            if (!load || !floor)
                continue;
            if (!heading) {
                out << "\nWorksheet load against its floor (wall time per window):\n";
                heading = true;
            }
            const double l = median(load->seconds) * 1e6, f = median(floor->seconds) * 1e6;
            out << QString::asprintf("load/floor ratio %-3s load %8.1f us  floor %8.1f us  ratio %.2f\n",
                                     name.substr(5).c_str(), l, f, l / f).toStdString();
        }
        double app = 0, bare = 0;
        if (pair("startup", "_ms", app, bare))
            out << "\nStart to the first window exposed (medians of interleaved rounds):\n"
                << QString::asprintf("start app/bare ratio: app %.1f ms  bare Qt %.1f ms  ratio %.2f\n", app,
                                     bare, app / bare).toStdString();
        if (pair("peak_memory", "_mb", app, bare))
            out << "\nPeak resident memory 400 ms after the first window (medians of interleaved rounds):\n"
                << QString::asprintf("peak app/bare ratio: app %.1f MB  bare Qt %.1f MB  ratio %.2f\n", app,
                                     bare, app / bare).toStdString();
        if (pair("regenerate_memory", "_kb", app, bare))
            out << "\nResident memory per Regenerate press on b4, over 2000 presses:\n"
                << QString::asprintf("regenerate memory: app %.2f kB  bare rebuild %.2f kB  app - bare %.2f kB\n",
                                     app, bare, app - bare).toStdString();
        out.flush();
    }

private:
    // A child figure's app_SUFFIX and bare_SUFFIX counters, as medians.
    bool pair(const std::string& name, const std::string& suffix, double& app, double& bare) const
    {
        const Figures* f = figures(name);
        if (!f || !f->counters.count("app" + suffix) || !f->counters.count("bare" + suffix))
            return false;
        app = median(f->counters.at("app" + suffix));
        bare = median(f->counters.at("bare" + suffix));
        return true;
    }

    struct Figures {
        std::vector<double> seconds;
        std::map<std::string, std::vector<double>> counters;
    };
    const Figures* figures(const std::string& name) const
    {
        for (const auto* from : {&runs_, &medians_}) {
            const auto it = from->find(name);
            if (it != from->end())
                return &it->second;
        }
        return nullptr;
    }

    std::vector<std::string> order_;
    std::map<std::string, Figures> runs_, medians_;
};

} // namespace

int main(int argc, char** argv)
{
    // A child runs only its own figure.
    const size_t optionLength = std::strlen(bench::kChildOption);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], bench::kChildOption, optionLength) == 0)
            return bench::runChild(QString::fromLocal8Bit(argv[i] + optionLength), argc, argv);

    testsupport::prepareProcess();
    QApplication app(argc, argv);
    bench::registerChildBenchmarks();
    bench::registerWorksheetBenchmarks();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
