#pragma once
// The parts of vornikel_bench: the worksheet timings against their floor, the
// start-up timing against a bare Qt program, and the summary of ratios that
// main() prints after the runs.

#include <QString>
#include <vector>

namespace bench {

// Per kind: load, its floor, Answer, one scroll change, one page to PDF.
void registerWorksheetBenchmarks();

// Start to the first window exposed, the program beside a bare Qt program,
// each a child process of this one.
void registerStartupBenchmark();

// The child's side: the argument that chooses a child mode ("--startup-child=app"
// or "=bare"), and the mode itself. runStartupChild prints one line when the
// child's first window is exposed and ends the process there.
extern const char* const kStartupChildOption;
int runStartupChild(const QString& mode, int argc, char** argv);

// The middle value (the mean of the two middle ones for an even count).
double median(std::vector<double> values);

} // namespace bench
