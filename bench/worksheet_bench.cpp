// Times, per worksheet kind, what a user waits for: building and loading the
// window, the Answer button, one scroll change and one page printed to PDF;
// beside the load its floor, a bare window that shows the same thing.

#include "bench.h"

#include "support/doubles.h"

#include "page/page_label.h"
#include "page/print_page.h"
#include "settings/shared_settings.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A label's size as the page's labels take it: the text's advance and the
// font's height, each rounded up to whole pixels.
QSize textSize(const QFont& font, const QString& text)
{
    QFontMetricsF fm(font);
    const int w = text.isEmpty() ? 0 : int(std::ceil(fm.horizontalAdvance(text)));
    return {w, int(std::ceil(fm.height()))};
}

// What a loaded worksheet window shows, taken from one real load: its
// controls and page pieces in stacking order, each with its final font, text
// and place.
struct WindowShot {
    struct Piece {
        enum class Kind { Label, Frame, Button, ScrollBar } kind;
        QRect geometry;
        QFont font;
        QString text;
        bool measured = false;   // sized to its text, like an auto-sized page label
        bool wordWrap = false;
        bool hidden = false;
        std::optional<QColor> colour;
        int scrollMax = 0, pageStep = 0, singleStep = 0;
    };
    Qt::WindowFlags flags;
    QString title;
    QSize size;
    std::vector<Piece> pieces;
};

WindowShot shoot(const WorksheetForm& f)
{
    WindowShot shot;
    shot.flags = f.windowFlags();
    shot.title = f.windowTitle();
    shot.size = f.geometry().size();   // size() is the row size here
    const QColor text = f.palette().color(QPalette::WindowText);
    for (QWidget* w : f.findChildren<QWidget*>()) {
        WindowShot::Piece p;
        p.geometry = QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
        p.hidden = !w->isVisibleTo(&f);
        if (auto* l = qobject_cast<PageLabel*>(w)) {
            p.kind = WindowShot::Piece::Kind::Label;
            p.font = l->font();
            p.text = l->text();
            p.wordWrap = l->wordWrap();
            // Fixed-size labels (the name box) keep their size unmeasured.
            p.measured = textSize(p.font, p.text) == l->size();
            if (l->palette().color(QPalette::WindowText) != text)
                p.colour = l->palette().color(QPalette::WindowText);
        } else if (qobject_cast<PageRect*>(w)) {
            p.kind = WindowShot::Piece::Kind::Frame;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            p.kind = WindowShot::Piece::Kind::Button;
            p.font = b->font();
            p.text = b->text();
        } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
            p.kind = WindowShot::Piece::Kind::ScrollBar;
            p.scrollMax = s->maximum();
            p.pageStep = s->pageStep();
            p.singleStep = s->singleStep();
        } else {
            continue;   // a container only
        }
        shot.pieces.push_back(p);
    }
    return shot;
}

WindowShot shootKind(const QString& code)
{
    std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
    return shoot(*f);
}

// The floor of this design: plain Qt widgets given the loaded window's final
// fonts, texts and places once, labels sized with font metrics as the page
// sizes its own, on a white background painted as the window paints its own.
// The frames only paint, so here they are plain widgets.
std::unique_ptr<QWidget> buildFloor(const WindowShot& shot)
{
    using Kind = WindowShot::Piece::Kind;
    auto w = std::make_unique<bench::PaintedWidget>(Qt::white, nullptr, shot.flags);
    w->setWindowTitle(shot.title);
    w->setFixedSize(shot.size);
    for (const WindowShot::Piece& p : shot.pieces) {
        QWidget* made = nullptr;
        switch (p.kind) {
        case Kind::Label: {
            auto* l = new QLabel(w.get());
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (p.wordWrap)
                l->setWordWrap(true);
            l->setFont(p.font);
            l->setText(p.text);
            if (p.colour) {
                QPalette lp = l->palette();
                lp.setColor(QPalette::WindowText, *p.colour);
                l->setPalette(lp);
            }
            // Measured with the font as given, whose metrics stay cached in it.
            l->setGeometry(p.measured ? QRect(p.geometry.topLeft(), textSize(p.font, p.text)) : p.geometry);
            made = l;
            break;
        }
        case Kind::Frame:
            made = new QWidget(w.get());
            made->setGeometry(p.geometry);
            break;
        case Kind::Button: {
            auto* b = new QPushButton(p.text, w.get());
            b->setFont(p.font);
            b->setGeometry(p.geometry);
            made = b;
            break;
        }
        case Kind::ScrollBar: {
            auto* s = new QScrollBar(Qt::Vertical, w.get());
            s->setGeometry(p.geometry);
            s->setRange(0, p.scrollMax);
            s->setPageStep(p.pageStep);
            s->setSingleStep(p.singleStep);
            made = s;
            break;
        }
        }
        if (p.hidden)
            made->hide();
    }
    return w;
}

void BM_Load(benchmark::State& state, QString code)
{
    for (auto _ : state) {
        std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
        benchmark::DoNotOptimize(f.get());
    }
}

void BM_Floor(benchmark::State& state, QString code)
{
    const WindowShot shot = shootKind(code);
    for (auto _ : state) {
        std::unique_ptr<QWidget> w = buildFloor(shot);
        benchmark::DoNotOptimize(w.get());
    }
}

// The first press on a fresh sheet: a second press finds the answers shown.
void BM_Answer(benchmark::State& state, QString code)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
        state.ResumeTiming();
        f->answer();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}

void BM_Scroll(benchmark::State& state, QString code)
{
    std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
    int v = 0;
    for (auto _ : state) {
        v = v == 0 ? 6400 : 0;
        f->scrollBar()->setValue(v);
    }
}

void BM_PrintPdf(benchmark::State& state, QString code)
{
    QTemporaryDir dir;
    std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
    f->answer();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(600);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("bench.pdf"));
        PrintPage page;
        f->printSheet(page);
        page.printTo(printer);
    }
}

} // namespace

namespace bench {

FloorMaker floorMaker(const QString& code)
{
    return [shot = shootKind(code)] { return buildFloor(shot); };
}

void registerWorksheetBenchmarks()
{
    // The services and settings stay for the whole run.
    static doubles::TestServices services;
    SharedSettings().UserFontName = QStringLiteral("ＭＳ 明朝");
    SharedSettings().UserFontSize = 18;
    SharedSettings().SoundSwitch = QStringLiteral("off");
    for (const QString& code : WorksheetCodes()) {
        const std::string c = code.toStdString();
        benchmark::RegisterBenchmark(("load/" + c).c_str(), BM_Load, code)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor/" + c).c_str(), BM_Floor, code)->Unit(benchmark::kMicrosecond);
        // Each press needs a sheet loaded outside the clock: a fixed count
        // keeps the run short.
        benchmark::RegisterBenchmark(("answer/" + c).c_str(), BM_Answer, code)
            ->Iterations(500)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("scroll/" + c).c_str(), BM_Scroll, code)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("print/" + c).c_str(), BM_PrintPdf, code)->Unit(benchmark::kMillisecond);
    }
}

} // namespace bench
