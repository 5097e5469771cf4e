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

// Each hook logs what it finds on entry, so the log shows both the order of the hooks and which of
// the frame's own steps ran between them. The labels, places and texts are simple fixed patterns
// that the tests can work out by hand.
struct Probe : SheetKind {
    QStringList log;
    void build(WorksheetForm& f) override
    {
        for (int i = 0; i < 10; ++i) {
            f.addLabel("LQ", i)->setCaption("design");
            PageLabel* k = f.addLabel("kakko", i);
            // Only element 0 carries the real bracket text and font. If another element shows them
            // later, the frame must have copied them from it.
            k->setCaption(i == 0 ? "（　　）" : "x");
            if (i == 0) {
                k->setFontName("ＭＳ ゴシック");
                k->setFontSize(18);
            }
            f.addLabel("ans", i)->setCaption("design");
        }
        // Neither moved by placeRows nor listed in scrollOrder, so it shows what the load and the
        // scroll bar leave alone.
        f.addLabel("unplaced")->setCaption("stays");
    }
    void clearTexts(WorksheetForm& f) override
    {
        log << QString("clear flag=%1 reseeds=%2").arg(SharedSettings().AnswerFlag).arg(reseeds());
        for (int i = 0; i < 10; ++i) {
            f.at("LQ", i)->setCaption(QString());
            f.at("ans", i)->setCaption(QString());
        }
        // kakko is deliberately not cleared here: its element 1 must still read "x", which proves
        // that the brackets are filled in after this hook and not before it.
        log << QString("cleared LQ=[%1] kakko1=[%2]").arg(f.at("LQ", 3)->caption(), f.at("kakko", 1)->caption());
    }
    void placeRows(WorksheetForm& f) override
    {
        // Catches the state halfway: brackets already copied and mondai1 already in place, but the
        // heading's font not yet set.
        log << QString("place kakko1=[%1] %2 mondai1Top=%3 midasiFixed=%4")
                   .arg(f.at("kakko", 1)->caption(), f.at("kakko", 1)->font().family())
                   .arg(f.at("mondai1")->top())
                   .arg(f.at("midasi")->font().family() == "ＭＳ ゴシック" ? "yes" : "no");
        for (int i = 0; i < 10; ++i) {
            f.at("LQ", i)->moveTwips(300, 1500 + 1000 * i);
            f.at("kakko", i)->moveTwips(3000, 1500 + 1000 * i);
            f.at("ans", i)->moveTwips(3200, 1550 + 1000 * i);
        }
    }
    void setFontsAndTexts(WorksheetForm& f, const QString& rowFont) override
    {
        log << QString("fonts midasi=%1 %2 mondai1=%3 %4 row=%5")
                   .arg(f.at("midasi")->font().family())
                   .arg(f.at("midasi")->fontSize())
                   .arg(f.at("mondai1")->font().family())
                   .arg(f.at("mondai1")->fontSize())
                   .arg(rowFont == f.at("mondai1")->fontName() ? "mondai1's" : rowFont);
        f.at("mondai1")->setCaption("☆計算しましょう。");
    }
    void drawProblems(WorksheetForm& f) override
    {
        log << "draw";
        for (int i = 0; i < 10; ++i)
            f.at("LQ", i)->setCaption(SignedText(RandomWhole(90, 10)));
    }
    void fillAnswers(WorksheetForm& f) override
    {
        for (int i = 0; i < 10; ++i)
            f.at("ans", i)->setCaption(QString("答%1").arg(i));
    }
    // Rows are placed in millimetres from constants, not from the labels' tops, so scrolling
    // cannot shift them: row 3 prints at 40 + 18 * 3 = 94. The answers depend on the flag being 1
    // at the time of printing.
    void printRows(WorksheetForm& f, PrintPage& page) override
    {
        page.setFontSize(WorksheetForm::size(0));
        for (int i = 0; i < 10; ++i)
            page.text(15, 40 + 18 * i, f.at("LQ", i)->caption());
        if (SharedSettings().AnswerFlag == 1)
            for (int i = 0; i < 10; ++i)
                page.text(100, 40 + 18 * i, f.at("ans", i)->caption());
    }
    // Empty because no test here uses the Font button.
    void restyleRows(WorksheetForm&, const QString&, int) override {}
    std::vector<QWidget*> scrollOrder(WorksheetForm& f) override
    {
        std::vector<QWidget*> order;
        for (const char* name : {"LQ", "kakko", "ans"})
            for (int i = 0; i < 10; ++i)
                order.push_back(f.at(name, i));
        return order;
    }
    // The downcast is unchecked, so it holds only while the random service is a ScriptedRandom.
    // The tests create their TestServices before the form for this reason.
    static int reseeds() { return static_cast<doubles::ScriptedRandom*>(platform::services().random)->reseeds; }
};

KindDefinition probeDefinition()
{
    // A copy, so the registered b2 definition stays untouched. The lookup result is dereferenced
    // unchecked, so b2 must be registered.
    KindDefinition k = *FindKindDefinition("b2");
    k.code = "b2";
    return k;
}

} // namespace

class SetupSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::resetSettings();
        // Starts from the answered state, so that "flag=0" in the log can only come from the load
        // resetting it.
        SharedSettings().AnswerFlag = 1;
    }

    void stepsRunInOrder()
    {
        doubles::TestServices t;
        // The form takes ownership; this raw pointer is kept just to read the log and is valid
        // only as long as f lives.
        auto* probe = new Probe;
        WorksheetForm f(probeDefinition(), std::unique_ptr<SheetKind>(probe));
        f.load();
        QCOMPARE(probe->log, (QStringList{
                                 "clear flag=0 reseeds=1",
                                 "cleared LQ=[] kakko1=[x]",
                                 "place kakko1=[（　　）] ＭＳ ゴシック mondai1Top=1000 midasiFixed=no",
                                 "fonts midasi=ＭＳ ゴシック 26 mondai1=ＭＳ 明朝 20 row=mondai1's",
                                 "draw",
                             }));
        // build gave this size to element 0 alone, so finding it on element 9 shows that the font
        // was copied along with the text.
        QCOMPARE(f.at("kakko", 9)->fontSize(), 18.0);
        QCOMPARE(f.at("ans", 4)->caption(), QString());
        QCOMPARE(f.at("unplaced")->caption(), QString("stays"));
        // Only what the load placed scrolls.
        f.scrollBar()->setValue(6400);
        // Row 9 was placed at 1500 + 1000 * 9 = 10500 twips, and its answer 50 lower. Scrolling
        // subtracts the bar's value from the top and leaves the left edge alone.
        QCOMPARE(f.at("LQ", 9)->top(), 10500.0 - 6400);
        QCOMPARE(f.at("ans", 9)->top(), 10550.0 - 6400);
        QCOMPARE(f.at("unplaced")->top(), 0.0);
        QCOMPARE(f.at("LQ", 9)->left(), 300.0);
    }

    // No answers before the Answer button, answers after it, none after
    // Regenerate; a scrolled page prints as an unscrolled one.
    void answersOnPaperFollowTheFlag()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        auto* f = new WorksheetForm(probeDefinition(), std::make_unique<Probe>());
        f->load();
        f->printSheetClick();
        f->scrollBar()->setValue(3000);
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        f->printSheetClick();
        // Read now because the text is still needed after Regenerate has replaced this page; from
        // then on f is only compared, not dereferenced.
        const QString row3 = f->at("LQ", 3)->caption().trimmed();

        Navigator& nav = Navigator::instance();
        nav.change([f] { return f; });
        // Regenerate goes through the registry; its fresh b2 page has no answers.
        QTest::mouseClick(f->button("Command3"), Qt::LeftButton);
        auto* fresh = qobject_cast<WorksheetForm*>(nav.current());
        QVERIFY(fresh && fresh != f);
        fresh->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 3);

        // The files are in printing order: 0 before the answers, 1 answered and scrolled, 2 from
        // the regenerated page.
        const auto before = pdf::words(t.printerDialog.files[0]);
        const auto after = pdf::words(t.printerDialog.files[1]);
        QVERIFY(!pdf::find(before, "答3"));
        const pdf::Word* answer = pdf::find(after, "答3");
        QVERIFY(answer);
        QVERIFY(qAbs(answer->xMin - 100) < 1.0);
        QVERIFY(qAbs(answer->yMin - 94) < 1.5);
        const pdf::Word* problem = pdf::find(after, row3);
        QVERIFY(problem);
        QVERIFY(qAbs(problem->yMin - 94) < 1.5);   // scrolled by 3000 twips on screen, not on paper
        QVERIFY(!pdf::find(pdf::words(t.printerDialog.files[2]), "答3"));
        // The navigator outlives this test, so its page is closed while the service doubles in t
        // still exist.
        nav.closeCurrent();
    }
};

VORNIKEL_TEST_MAIN(SetupSheetTest)
#include "setup_sheet_test.moc"
