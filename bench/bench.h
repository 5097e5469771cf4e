#pragma once
// The parts of vornikel_bench: the worksheet timings against their floor, the
// start-up and memory figures against bare Qt programs, and the summary that
// main() prints after the runs.

#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// Per kind: load, its floor, Answer, one scroll change, one page to PDF.
void registerWorksheetBenchmarks();

// A plain widget with a painted background, as the program paints its own:
// a palette instead would give every widget inside it a palette of its own,
// which Qt's style caches pixmaps under anew for every window.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(const QColor& colour, QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags), colour_(colour)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

// A maker of the floor of a kind's loaded window (worksheet_bench.cpp): each
// call builds a new one, not yet shown.
using FloorMaker = std::function<std::unique_ptr<QWidget>()>;
FloorMaker floorMaker(const QString& code);

// Start to the first window exposed, peak memory 400 ms after it, and memory
// over Regenerate presses: each the program beside a bare Qt program doing
// the same visible work, each a child process of this one.
void registerChildBenchmarks();

// The child's side: the argument that chooses a child ("--bench-child=" then
// "app" or "bare", ':' and the figure, "start", "peak" or "regenerate"), and
// the child itself. It prints one line with its figure and ends the process.
extern const char* const kChildOption;
int runChild(const QString& request, int argc, char** argv);

// The middle value (the mean of the two middle ones for an even count).
double median(std::vector<double> values);

} // namespace bench
