// The order of the load's steps, and the answer rule of the printed page,
// seen through a kind that records what the frame has done when each of its
// hooks runs.
#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "app/navigator.h"
#include "settings/shared_settings.h"
#include "worksheet/numbers.h"
#include "page/print_page.h"
#include "worksheet/worksheet_form.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// The static cast is unchecked, so this may be called only while the random service in place is
// the scripted one that doubles::TestServices sets up.
int reseeds() { return static_cast<doubles::ScriptedRandom*>(platform::services().random)->reseeds; }

// A kind whose rules record what the frame has done when they run: the
// clearing at the start of the start texts, the draw after the fonts.
struct Probe {
    QStringList log;
    // Both logging rules read the form through this pointer, so it must be set before load() runs
    // them.
    WorksheetForm* form = nullptr;
    KindEntry entry;

    // The rules capture this, so a probe must stay at its address, and stay alive, for as long as
    // its form can call them.
    Probe()
    {
        entry.window.code = "b2";
        entry.lines = {InstructionLine{"☆計算しましょう。"}};
        // Two points above the default 18: the log expects 20 for the instruction line and a plain
        // 18 for the rows.
        entry.lines[0].sizeOffset = 2;
        RowPage& p = entry.page;
        // The placeholder captions "design" and "x" differ from anything the load writes, so the
        // log can tell a label not yet touched from one that was cleared or filled.
        p.columns = {ProblemColumn("LQ", 300, 15, {"design"}), BracketColumn(3000, "（　　）", "x"),
                     AnswerColumn("ans", 3200, 100, {"design"})};
        p.columns[2].screen.topOffset = 50;
        // Row i stands at 1500 + i * 1000, so row 9 is at 10500; the answer column's offset of 50
        // puts its row 9 at 10550.
        p.tops = PerRow<int>::even(1500, 1000);
        // On paper row i prints at 40 + i * 18, which gives 94 for row 3, the row the paper test
        // looks up.
        p.printYs = PerRow<double>::even(40, 18);
        entry.rules.clear = [this] {
            log << QString("clear flag=%1 reseeds=%2 LQ=[%3] kakko1=[%4] mondai1Top=%5 midasiFixed=%6")
                       .arg(SharedSettings().AnswerFlag)
                       .arg(reseeds())
                       .arg(form->at("LQ", 3)->caption(), form->at("kakko", 1)->caption())
                       .arg(form->at("mondai1")->top())
                       .arg(form->at("midasi")->font().family() == "ＭＳ ゴシック" ? "yes" : "no");
        };
        entry.rules.draw = [this] {
            WorksheetForm& f = *form;
            log << QString("draw LQ=[%1] kakko1=[%2] %3 %4 mondai1Top=%5")
                       .arg(f.at("LQ", 3)->caption(), f.at("kakko", 1)->caption(), f.at("kakko", 1)->font().family())
                       .arg(f.at("kakko", 1)->fontSize())
                       .arg(f.at("mondai1")->top());
            log << QString("fonts midasi=%1 %2 mondai1=%3 %4 row=%5 %6 caption=%7")
                       .arg(f.at("midasi")->font().family())
                       .arg(f.at("midasi")->fontSize())
                       .arg(f.at("mondai1")->font().family())
                       .arg(f.at("mondai1")->fontSize())
                       .arg(f.at("LQ", 0)->fontName() == f.at("mondai1")->fontName() ? "mondai1's" : "other")
                       .arg(f.at("LQ", 0)->fontSize())
                       .arg(f.at("mondai1")->caption());
            RowTexts t;
            for (int i = 0; i < 10; ++i)
                t.at(i, "LQ") = SignedText(RandomWhole(90, 10));
            return t;
        };
        // The answers ignore the drawn problems and carry their row number, so that "答3" can be
        // searched for in a printed file without knowing the random numbers.
        entry.rules.answer = [](const RowTexts&) {
            RowTexts t;
            for (int i = 0; i < 10; ++i)
                t.at(i, "ans") = QString("答%1").arg(i);
            return t;
        };
    }

    // The pointer is stored before load(), because the rules run inside load() and use it. The
    // caller has to see to the form's end: one test holds it in a unique_ptr, the other hands it
    // to the navigator.
    WorksheetForm* open()
    {
        form = new WorksheetForm(entry);
        form->load();
        return form;
    }
};

} // namespace

class SetupSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::resetSettings();
        // Starts from 1 so that the flag=0 in the log can only come from the load.
        SharedSettings().AnswerFlag = 1;
    }

    void stepsRunInOrder()
    {
        doubles::TestServices t;
        Probe probe;
        std::unique_ptr<WorksheetForm> f(probe.open());
        // At the clearing the flag is already 0 and the numbers reseeded once, but captions, Tops
        // and fonts are still untouched. By the draw LQ is empty, the bracket has its text, the
        // line has its Top of 1000 and the fonts are set.
        QCOMPARE(probe.log, (QStringList{
                                "clear flag=0 reseeds=1 LQ=[design] kakko1=[x] mondai1Top=0 midasiFixed=no",
                                "draw LQ=[] kakko1=[（　　）] ＭＳ ゴシック 18 mondai1Top=1000",
                                "fonts midasi=ＭＳ ゴシック 26 mondai1=ＭＳ 明朝 20 row=mondai1's 18 caption=☆計算しましょう。",
                            }));
        QCOMPARE(f->at("kakko", 9)->fontSize(), 18.0);
        // The column began with the caption "design" and the answer rule would give "答4", so an
        // empty caption shows that the load cleared it and filled in no answer.
        QCOMPARE(f->at("ans", 4)->caption(), QString());
        f->scrollBar()->setValue(6400);
        QCOMPARE(f->at("LQ", 9)->top(), 10500.0 - 6400);
        QCOMPARE(f->at("ans", 9)->top(), 10550.0 - 6400);
        QCOMPARE(f->at("LQ", 9)->left(), 300.0);
    }

    // No answers before the Answer button, answers after it, none after
    // Regenerate; a scrolled page prints as an unscrolled one.
    void answersOnPaperFollowTheFlag()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        Probe probe;
        WorksheetForm* f = probe.open();
        // Printed with the flag at 0; this is files[0], and the two later prints follow in order
        // as files[1] and files[2].
        f->printSheetClick();
        f->scrollBar()->setValue(3000);
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        f->printSheetClick();
        // Read now, because Regenerate replaces this window. The text is trimmed to match a single
        // word found in the PDF.
        const QString row3 = f->at("LQ", 3)->caption().trimmed();

        Navigator& nav = Navigator::instance();
        // Makes the probe's form the navigator's current window, so that Regenerate has a window
        // to replace.
        nav.change([f] { return f; });
        // Regenerate goes through the registry; its fresh b2 page has no answers.
        QTest::mouseClick(f->button("Command3"), Qt::LeftButton);
        auto* fresh = qobject_cast<WorksheetForm*>(nav.current());
        QVERIFY(fresh && fresh != f);
        fresh->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 3);

        const auto before = pdf::words(t.printerDialog.files[0]);
        const auto after = pdf::words(t.printerDialog.files[1]);
        QVERIFY(!pdf::find(before, "答3"));
        const pdf::Word* answer = pdf::find(after, "答3");
        QVERIFY(answer);
        // The answer column's paper x is 100, and the y checked next is row 3's 40 + 3 * 18 = 94.
        QVERIFY(qAbs(answer->xMin - 100) < 1.0);
        QVERIFY(qAbs(answer->yMin - 94) < 1.5);
        const pdf::Word* problem = pdf::find(after, row3);
        QVERIFY(problem);
        QVERIFY(qAbs(problem->yMin - 94) < 1.5);   // scrolled by 3000 twips on screen, not on paper
        QVERIFY(!pdf::find(pdf::words(t.printerDialog.files[2]), "答3"));
        // The navigator is one shared instance, so its window would otherwise outlive this test
        // and the services it was opened with.
        nav.closeCurrent();
    }
};

VORNIKEL_TEST_MAIN(SetupSheetTest)
#include "setup_sheet_test.moc"
