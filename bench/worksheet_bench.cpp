// Times, per worksheet kind, what a user waits for: building and loading the
// window, the Answer button, one scroll change and one page printed to PDF;
// beside them a bare window with as many plain labels, the floor of this
// design. Run: ./build/vornikel_bench (not run by the tests).

#include "support/doubles.h"
#include "support/testmain.h"

#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

int pageLabels(const QString& code)
{
    std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
    return int(f->findChildren<PageLabel*>().size());
}

void BM_Load(benchmark::State& state, QString code)
{
    for (auto _ : state) {
        std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
        benchmark::DoNotOptimize(f.get());
    }
}

// The floor of this design: a window with the same fixed controls and as
// many plain labels, each given a font and a short text once and sized to it.
void BM_BareWindow(benchmark::State& state, int labels)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ 明朝")});
    font.setPointSize(18);
    for (auto _ : state) {
        auto w = std::make_unique<QWidget>();
        for (int i = 0; i < 6; ++i)
            new QPushButton(QStringLiteral("解答"), w.get());
        new QScrollBar(Qt::Vertical, w.get());
        for (int i = 0; i < labels; ++i) {
            auto* l = new QLabel(w.get());
            l->setFont(font);
            l->setText(QString::number(1000 + i));
            l->adjustSize();
            l->move(10, 10 + i);
        }
        benchmark::DoNotOptimize(w.get());
    }
}

void BM_Answer(benchmark::State& state, QString code)
{
    std::unique_ptr<WorksheetForm> f(CreateWorksheet(code));
    for (auto _ : state)
        f->answer();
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

int main(int argc, char** argv)
{
    testsupport::prepareProcess();
    QApplication app(argc, argv);
    doubles::TestServices services;
    SharedSettings().UserFontName = QStringLiteral("ＭＳ 明朝");
    SharedSettings().UserFontSize = 18;
    SharedSettings().SoundSwitch = QStringLiteral("off");
    for (const QString& code : WorksheetCodes()) {
        const std::string c = code.toStdString();
        benchmark::RegisterBenchmark(("load/" + c).c_str(), BM_Load, code)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("bare/" + c).c_str(), BM_BareWindow, pageLabels(code))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("answer/" + c).c_str(), BM_Answer, code)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("scroll/" + c).c_str(), BM_Scroll, code)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("print/" + c).c_str(), BM_PrintPdf, code)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
