// The worksheet frame on every kind: the load's steps and results, the button
// column and its deviations, scrolling, the buttons' sounds, Regenerate, and a
// stress run of window changes.

#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"

#include "app/navigator.h"
#include "settings/shared_settings.h"
#include "sheets/registry.h"
#include "page/twips.h"
#include "worksheet/worksheet_form.h"

#include <QPushButton>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QFile>
#include <memory>

namespace {

int liveWorksheets()
{
    // As the event loop would: every posted event is delivered, so Qt's queue
    // of them (which keeps a slot for each event of a deleted widget until it
    // runs) does not grow with every label made, and the closed window goes.
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents() holds back deferred deletes when no event loop is running; they
    // are delivered only when asked for by type, and without this call closed windows would still
    // be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    // The top-level list includes hidden windows too, so a worksheet that was hidden but never
    // deleted is still counted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WorksheetForm*>(w))
            ++n;
    return n;
}

// Resident memory from the second field of statm, which counts pages, taken as 4 kB each: a field
// of 1200 gives 4800. Where the file can't be opened or has no second field the result is 0, so
// the difference of two such readings is 0 as well.
long residentKb()
{
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// A desktop style whose track click (left or middle) puts the thumb at the
// pointer.
class TrackClickJumps : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only these two hints are changed; every other one goes to the base style, so the scroll
        // bar otherwise looks and behaves as usual.
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_MiddleClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The application's style for one test; the former one comes back after it.
class AppStyleOverride {
public:
    // The former style is remembered by name, not by pointer, since QApplication owns its style
    // and deletes the old one when another is set. The name has to be read before the body calls
    // setStyle(). The new style passes to QApplication too, so callers hand over a fresh object
    // and don't delete it.
    explicit AppStyleOverride(QStyle* style) : former_(QApplication::style()->name())
    {
        QApplication::setStyle(style);
    }
    ~AppStyleOverride() { QApplication::setStyle(former_); }

private:
    QString former_;
};

} // namespace

class WorksheetFormTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so a flag or sound switch
    // set by one row doesn't reach the next.
    void init() { testsupport::resetSettings(); }

    // Every window as it opens at the default size 18: caption, heading and
    // its Left, the inner area's place on the screen (twips), each
    // instruction line's Top and size, and on paper the heading's x and the
    // first line's size.
    void loadPerKind_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("midasiLeft");
        QTest::addColumn<QPoint>("inner");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("headingX");
        QTest::addColumn<int>("paperSize");
        // One expected window per kind. The number of entries in tops is also the number of
        // instruction lines the kind must have, no more and no fewer.
        struct Window {
            const char* code;
            const char* caption;
            const char* heading;
            int midasiLeft;
            QPoint inner;
            QList<int> tops;
            int size;
            int headingX;    // on paper, millimetres
            int paperSize;   // mondai1 on paper
        };
        // Most kinds share this place; c1, c2, d1 and d2 are the rows that give their own.
        const QPoint usual(75, 1005);
        // Most instruction lines are the default 18 or two points above it. The rows to watch are
        // c1, with three lines at 14, and h3, with 15 and Tops of 900 and 6600. Paper sizes are
        // separate values: a1 shows 18 on screen but prints 20.
        const Window windows[] = {
            {"a1", "大きな数のしくみ", "大きな数（１）", 120, usual, {1000, 6800}, 18, 10, 20},
            {"a2", "10倍、100倍、1/10の数", "大きな数（２）", 120, usual, {1000}, 20, 10, 20},
            {"a3", "かけ算", "大きな数（３）", 120, usual, {1000}, 20, 10, 20},
            {"b1", "何十でわるわり算", "わり算（１）", 120, usual, {1000, 6800}, 20, 10, 20},
            {"b2", "２位数÷２位数", "わり算（２）", 120, usual, {1000}, 20, 10, 20},
            {"b3", "３位数÷２位数", "わり算（３）", 120, usual, {1000}, 20, 10, 20},
            {"b4", "４位数÷２位数", "わり算（４）", 120, usual, {1000}, 20, 10, 20},
            {"b5", "４位数÷３位数", "わり算（５）", 120, usual, {1000}, 20, 10, 20},
            {"b6", "混合問題", "わり算（６）", 120, usual, {1000}, 20, 10, 20},
            {"c1", "四捨五入", "およその数(1)", 120, {60, 855}, {1000, 5400, 9000}, 14, 10, 17},
            {"c2", "がい数のたし算・ひき算", "およその数(2)", 120, {75, 855}, {1000, 6800}, 20, 10, 20},
            {"d1", "かっこを使った式", "式と計算（１）", 120, {60, 855}, {1000, 6800}, 18, 10, 20},
            {"d2", "かけ算・わり算の混じった計算", "式と計算（２）", 120, {60, 855}, {1000}, 18, 10, 20},
            {"e1", "小数のたし算", "小数（１）", 720, usual, {1000}, 20, 10, 20},
            {"e2", "小数のひき算", "小数（２）", 720, usual, {1000}, 20, 10, 20},
            {"e3", "混合問題", "小数（３）", 720, usual, {1000}, 20, 10, 20},
            {"h1", "小数のかけ算", "小数（４）", 720, usual, {1000}, 20, 10, 20},
            {"h2", "小数のわり算（あまりなし）", "小数（５）", 720, usual, {1000}, 20, 10, 20},
            {"h3", "小数のわり算（あまりあり）", "小数（６）", 840, usual, {900, 6600}, 15, 10, 16},
            {"h4", "小数のわり算（わりきる）", "小数（７）", 720, usual, {1000}, 20, 10, 20},
            {"f1", "単位の変換", "面積の単位", 720, usual, {1000}, 18, 17, 18},
            {"g1", "仮分数→帯分数", "分数（１）", 720, usual, {1000}, 18, 17, 18},
            {"g2", "帯分数→仮分数", "分数（２）", 720, usual, {1000}, 18, 17, 18},
            {"g3", "分数のたし算", "分数（３）", 720, usual, {1000}, 18, 17, 18},
            {"g4", "分数のひき算", "分数（４）", 720, usual, {1000}, 18, 17, 18},
            {"g5", "混合問題", "分数（５）", 720, usual, {1000}, 18, 17, 18},
        };
        for (const Window& w : windows)
            QTest::newRow(w.code) << QString(w.code) << QString::fromUtf8(w.caption) << QString::fromUtf8(w.heading)
                                  << w.midasiLeft << w.inner << w.tops << w.size << w.headingX << w.paperSize;
    }

    void loadPerKind()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(int, midasiLeft);
        QFETCH(QPoint, inner);
        QFETCH(QList<int>, tops);
        QFETCH(int, size);
        QFETCH(int, headingX);
        QFETCH(int, paperSize);
        doubles::TestServices t;
        // Set to 1 beforehand so that the 0 checked below proves that opening a worksheet
        // withdraws the answers.
        SharedSettings().AnswerFlag = 1;
        auto f = testsupport::openWorksheet(code);
        QVERIFY(f);
        QCOMPARE(f->objectName(), "Fourth_" + code + "_sheet");
        QCOMPARE(f->windowTitle(), caption);
        QCOMPARE(SharedSettings().AnswerFlag, qint16(0));
        QCOMPARE(t.random.reseeds, 1);
        // The place differs between kinds but the size doesn't: 625 by 392 pixels for each row of
        // the table.
        QCOMPARE(f->geometry(), QRect(twips::toPixels(inner.x()), twips::toPixels(inner.y()), 625, 392));

        PageLabel* midasi = f->at("midasi");
        QCOMPARE(midasi->caption(), heading);
        QCOMPARE(midasi->left(), double(midasiLeft));
        QCOMPARE(midasi->top(), 120.0);
        QCOMPARE(midasi->font().family(), QString("ＭＳ ゴシック"));
        QCOMPARE(midasi->fontSize(), 26.0);
        PageLabel* sname = f->at("sname");
        QCOMPARE(sname->caption(), QString("名前"));
        QCOMPARE(sname->font().family(), QString("ＭＳ 明朝"));
        QCOMPARE(sname->fontSize(), 13.0);
        QCOMPARE(sname->left(), 4080.0);
        QCOMPARE(sname->top(), 120.0);

        for (int i = 0; i < tops.size(); ++i) {
            // label() is used here because its result can be tested for null, which gives a
            // readable message when a line is absent.
            PageLabel* m = f->label(QString("mondai%1").arg(i + 1));
            QVERIFY2(m, qPrintable(QString("no mondai%1").arg(i + 1)));
            QCOMPARE(m->left(), 120.0);
            QCOMPARE(m->top(), double(tops[i]));
            QCOMPARE(m->font().family(), QString("ＭＳ 明朝"));
            QCOMPARE(m->fontSize(), double(size));
        }
        // The next number must have no label, so a kind can't carry an extra line unnoticed: c1
        // has three Tops, and mondai4 must not exist.
        QVERIFY(!f->label(QString("mondai%1").arg(tops.size() + 1)));
        QCOMPARE(f->scrollBar()->value(), 0);
        QVERIFY(f->button("Printout")->isEnabled());
        // The title bar offers no close button, in keeping with ignoresCloseRequestAndEscape
        // below: the window is left through its own buttons.
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));

        // Printing goes into a PrintPage whose operations can be looked up by position, so no
        // printer or dialog is involved. The heading is looked for at y 12 and the first
        // instruction line at x 10, y 30.
        PrintPage page;
        f->printSheet(page);
        const PrintOp& printedHeading = testsupport::printedAt(page, headingX, 12);
        QCOMPARE(printedHeading.text, heading);
        // The heading has its own size on paper, 30, against 26 on the screen.
        QCOMPARE(printedHeading.fontSize, 30.0);
        QCOMPARE(testsupport::printedAt(page, 10, 30).fontSize, double(paperSize));
    }

    void buttonColumnAndDeviations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("scrollLeft");
        QTest::addColumn<int>("answerLeft");
        QTest::addColumn<int>("answerTop");
        QTest::addColumn<int>("regenerateTop");
        // a1 stands for the usual column, and h3 must match it although its labels are placed
        // differently.
        QTest::newRow("a1") << "a1" << 8400 << 8640 << 1200 << 1800;
        QTest::newRow("h3") << "h3" << 8400 << 8640 << 1200 << 1800;
        // The g kinds deviate by single steps of 15 twips: the bar is 15 further right and Answer
        // 15 lower on all five, Answer is also 15 further right on g2 and g3, and Regenerate is 15
        // lower on g3, g4 and g5.
        QTest::newRow("g1") << "g1" << 8415 << 8640 << 1215 << 1800;
        QTest::newRow("g2") << "g2" << 8415 << 8655 << 1215 << 1800;
        QTest::newRow("g3") << "g3" << 8415 << 8655 << 1215 << 1815;
        QTest::newRow("g4") << "g4" << 8415 << 8640 << 1215 << 1815;
        QTest::newRow("g5") << "g5" << 8415 << 8640 << 1215 << 1815;
    }

    void buttonColumnAndDeviations()
    {
        QFETCH(QString, code);
        QFETCH(int, scrollLeft);
        QFETCH(int, answerLeft);
        QFETCH(int, answerTop);
        QFETCH(int, regenerateTop);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        auto px = [](int tw) { return twips::toPixels(tw); };
        QCOMPARE(f->scrollBar()->geometry(), QRect(px(scrollLeft), 0, px(255), px(5895)));
        QCOMPARE(f->button("Command2")->geometry(), QRect(px(answerLeft), px(answerTop), px(735), px(615)));
        QCOMPARE(f->button("Command3")->geometry(), QRect(px(8640), px(regenerateTop), px(735), px(615)));
        // The Font button sits at the very top and is 600 high, where Answer and Regenerate are
        // 615.
        QCOMPARE(f->button("Command6")->geometry(), QRect(px(8640), 0, px(735), px(600)));
        const char* names[] = {"Command6", "Printout", "Command2", "Command3", "Command4", "Command5"};
        const char* texts[] = {"Font", "印刷", "解答", "再生", "戻る", "終了"};
        // names and texts are paired by index, so a button added to one list needs its caption at
        // the same place in the other.
        for (int i = 0; i < 6; ++i) {
            QPushButton* b = f->button(names[i]);
            QVERIFY(b);
            QCOMPARE(b->text(), QString::fromUtf8(texts[i]));
            QVERIFY(b->font().bold() && b->font().italic());
            QCOMPARE(b->font().pointSizeF(), 12.0);
        }
        // The scrolling tests below work out their expected Tops from these four numbers, so a
        // change here changes them too.
        QCOMPARE(f->scrollBar()->minimum(), 0);
        QCOMPARE(f->scrollBar()->maximum(), 6400);
        QCOMPARE(f->scrollBar()->singleStep(), 300);
        QCOMPARE(f->scrollBar()->pageStep(), 500);
        // Qt's own scroll bar menu offers jumps such as "Scroll here"; with this policy it doesn't
        // open, and the bar moves by its steps, its ends and the thumb.
        QCOMPARE(f->scrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void scrolling()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("h3");
        f->show();
        QScrollBar* bar = f->scrollBar();
        // Taken before any scrolling, to show later that the bar and the buttons stay put while
        // the labels move.
        const QRect barPlace = bar->geometry();
        const QRect buttonPlace = f->button("Command5")->geometry();

        // Each label's Top is its loaded Top less the bar's value: 120 - 300 = -180 for the
        // heading and 900 - 300 = 600 for the first line. Left doesn't change.
        bar->setValue(300);
        QCOMPARE(f->at("midasi")->top(), -180.0);
        QCOMPARE(f->at("mondai1")->top(), 600.0);
        QCOMPARE(f->at("midasi")->left(), 840.0);

        bar->setValue(6400);
        QCOMPARE(f->at("midasi")->top(), -6280.0);
        QCOMPARE(f->at("sname")->top(), -6280.0);
        QCOMPARE(f->at("mondai1")->top(), 900.0 - 6400);
        QCOMPARE(f->at("mondai2")->top(), 6600.0 - 6400);
        // top() is in twips and y() in pixels; this checks that the widget itself moved, not just
        // the stored number.
        QCOMPARE(f->at("midasi")->y(), twips::toPixels(-6280));
        QCOMPARE(bar->geometry(), barPlace);
        QCOMPARE(f->button("Command5")->geometry(), buttonPlace);

        // The arrow and track steps, and the ends.
        bar->setValue(0);
        // One arrow step goes from 0 to 300 and leaves the line at 600; the page step that follows
        // adds 500, so 900 - 800 = 100.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f->at("mondai1")->top(), 600.0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(f->at("mondai1")->top(), 100.0);
        // A value past the end is held at the maximum, so the page can't scroll beyond 6400.
        bar->setValue(7000);
        QCOMPARE(bar->value(), 6400);
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(f->at("mondai1")->top(), 900.0);

        // While the thumb is dragged nothing moves; the release moves the page.
        bar->setValue(0);
        // setSliderDown and setSliderPosition imitate a drag. The position moves at once, but the
        // value, which the page follows, changes only when the slider is let go.
        bar->setSliderDown(true);
        bar->setSliderPosition(3000);
        QCOMPARE(f->at("mondai1")->top(), 900.0);
        bar->setSliderDown(false);
        QCOMPARE(f->at("mondai1")->top(), 900.0 - 3000);
    }

    // On a shown window the keyboard reaches the bar with Tab; every key step
    // and every click in the track is one Change by its step, also under a
    // desktop style that would put the thumb where the track is clicked.
    void keysAndTrackClicksStepTheShownPage()
    {
        doubles::TestServices t;
        // Declared before the form, so the style is in force when the bar is made and the former
        // one returns only after the form is gone.
        const AppStyleOverride jumpingStyle(new TrackClickJumps);
        auto f = testsupport::openWorksheet("h3");
        f->show();
        // Keys are sent to the window and go on to the widget with focus, so the window has to be
        // active first.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QScrollBar* bar = f->scrollBar();
        // The number of Tab presses depends on the tab order, so the loop stops as soon as the bar
        // has focus; the limit of 10 keeps it from running on if the bar can't be reached.
        for (int tabs = 0; tabs < 10 && !bar->hasFocus(); ++tabs)
            QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QVERIFY(bar->hasFocus());

        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        // The values build on each other, starting from 0: +300 is 300, +500 is 800, -300 is 500,
        // then the end at 6400, -500 is 5900, and back to 0. Reordering the keys means working
        // them out again.
        const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Down, 300}, {Qt::Key_PageDown, 800},
                                                {Qt::Key_Up, 500},   {Qt::Key_End, 6400},
                                                {Qt::Key_PageUp, 5900}, {Qt::Key_Home, 0}};
        for (auto [key, value] : keys) {
            changes.clear();
            QTest::keyClick(f->windowHandle(), key);
            // Exactly one signal per key: a step split into several changes would move the page
            // more than once.
            QCOMPARE(changes.count(), 1);
            QCOMPARE(bar->value(), value);
            QCOMPARE(f->at("mondai1")->top(), 900.0 - value);
        }

        // Below the thumb, twice, then above it.
        const QPoint low(bar->width() / 2, bar->height() * 3 / 4);
        const QPoint high(bar->width() / 2, bar->height() / 8);
        // Two clicks low in the track add 500 each, and the one near the top takes 500 off again,
        // leaving 500 for the middle clicks below.
        for (auto [at, value] : {std::pair{low, 500}, std::pair{low, 1000}, std::pair{high, 500}}) {
            changes.clear();
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
            QCOMPARE(changes.count(), 1);
            QCOMPARE(bar->value(), value);
            QCOMPARE(f->at("mondai1")->top(), 900.0 - value);
        }
        // A middle click in the track moves nothing, below or above the thumb.
        const auto tops = testsupport::scrollTops(*f);
        for (QPoint at : {low, high}) {
            changes.clear();
            QTest::mouseClick(bar, Qt::MiddleButton, {}, at);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(bar->value(), 500);
            QCOMPARE(testsupport::scrollTops(*f), tops);
        }
        // The style really jumps a plain scroll bar, with either button.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
            // A control with the same place, range and page step as the form's bar. A page step
            // would bring it to 500 at most, so a value above 1000 shows that the style is at work
            // and that the checks above mean something. It is destroyed at the end of each pass,
            // before the form that is its parent.
            QScrollBar plain(Qt::Vertical, f.get());
            plain.setGeometry(bar->geometry());
            plain.setRange(0, 6400);
            plain.setPageStep(500);
            plain.show();
            QTest::mouseClick(&plain, button, {}, low);
            QVERIFY2(plain.value() > 1000, qPrintable(QString::number(plain.value())));
        }
    }

    void c1ScrollsThreeInstructionLines()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("c1");
        // At the far end the first line stands at 1000 - 6400 = -5400 and the third at 2600, which
        // brings it into reach.
        f->scrollBar()->setValue(6400);
        QCOMPARE(f->at("mondai1")->top(), -5400.0);
        QCOMPARE(f->at("mondai3")->top(), 9000.0 - 6400);
        QCOMPARE(f->at("mondai1")->left(), 120.0);
    }

    void buttonSounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("switchValue");
        QTest::addColumn<QStringList>("expected");
        // One click for each of the three buttons pressed; with the switch off the list must be
        // empty.
        const QStringList three = {"click.wav", "click.wav", "click.wav"};
        QTest::newRow("a1 on") << "a1" << "on" << three;
        QTest::newRow("g3 on") << "g3" << "on" << QStringList{"click.wav"};
        QTest::newRow("g4 on") << "g4" << "on" << three;
        QTest::newRow("a1 off") << "a1" << "off" << QStringList{};
        QTest::newRow("g3 off") << "g3" << "off" << QStringList{};
    }

    // Answer, Print (cancelled) and Font (cancelled) in turn; g3 keeps only
    // the Font button's click.
    void buttonSounds()
    {
        QFETCH(QString, code);
        QFETCH(QString, switchValue);
        QFETCH(QStringList, expected);
        doubles::TestServices t;
        SharedSettings().SoundSwitch = switchValue;
        // The cancelled dialog lets the Print button run its course without producing a file.
        t.printerDialog.mode = doubles::PdfPrinterDialog::Mode::Cancel;
        auto f = testsupport::openWorksheet(code);
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        QTest::mouseClick(f->button("Printout"), Qt::LeftButton);
        QTest::mouseClick(f->button("Command6"), Qt::LeftButton);
        QCOMPARE(t.sound.played, expected);
        // Checked on the silent rows too: a button that plays nothing must still do its work, so
        // the flag is set and each dialog opens exactly once.
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(t.printerDialog.calls, 1);
        QCOMPARE(t.fontDialog.calls, 1);
        // Cancelling is a normal way out and brings up no message.
        QVERIFY(t.messages.shown.empty());
    }

    // Regenerate plays its click (not on g3) and opens a fresh page; Back and
    // End play nothing themselves and go through the navigator.
    void windowChanges()
    {
        doubles::TestServices t;
        Navigator& nav = Navigator::instance();
        QStringList opened;
        // The factories note which window was asked for and return a bare widget, so neither the
        // real menu nor the real end window is needed.
        nav.setMenuFactory([&] { opened << "menu"; return new QWidget; });
        nav.setEndFactory([&] { opened << "end"; return new QWidget; });

        for (const QString code : {"a1", "g3"}) {
            t.sound.played.clear();
            nav.toWorksheet(code);
            auto* f = qobject_cast<WorksheetForm*>(nav.current());
            QVERIFY(f);
            // Scrolling and asking for answers first makes the fresh page's value of 0, Top of
            // 1000 and flag of 0 meaningful.
            f->scrollBar()->setValue(6400);
            QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
            QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
            QTest::mouseClick(f->button("Command3"), Qt::LeftButton);
            auto* fresh = qobject_cast<WorksheetForm*>(nav.current());
            QVERIFY(fresh && fresh != f);
            QCOMPARE(fresh->objectName(), "Fourth_" + code + "_sheet");
            QCOMPARE(fresh->scrollBar()->value(), 0);
            QCOMPARE(fresh->at("mondai1")->top(), 1000.0);
            QCOMPARE(SharedSettings().AnswerFlag, qint16(0));
            // The replaced window must really be gone, not just hidden behind the new one.
            QCOMPARE(liveWorksheets(), 1);
            // One click for Answer and one for Regenerate; g3 is silent on both.
            const QStringList clicks = code == "g3" ? QStringList{} : QStringList{"click.wav", "click.wav"};
            QCOMPARE(t.sound.played, clicks);

            t.sound.played.clear();
            // a1 leaves by Back and g3 by End, which is why opened must hold "menu" and then
            // "end".
            QTest::mouseClick(fresh->button(code == "a1" ? "Command4" : "Command5"), Qt::LeftButton);
            QCOMPARE(t.sound.played, QStringList{});
            QCOMPARE(liveWorksheets(), 0);
        }
        QCOMPARE(opened, (QStringList{"menu", "end"}));
        nav.closeCurrent();
        // The factories refer to the local list opened, and the navigator outlives this function,
        // so they are taken out before it returns.
        nav.setMenuFactory({});
        nav.setEndFactory({});
    }

    void ignoresCloseRequestAndEscape()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("b2");
        f->show();
        // close() returns false when the window refuses the close event, and the window has to
        // stay visible as well.
        QVERIFY(!f->close());
        QVERIFY(f->isVisible());
        // Escape would dismiss an ordinary dialog; here it must change nothing.
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(f->isVisible());
    }

    // Many changes in a row keep one live window, no nested event loop and
    // no growing memory, also on a kind that draws its problems.
    void stressWindowChanges_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"g1", "g2", "g3", "g4", "g5", "d1", "d2", "h3", "f1"})
            QTest::newRow(code) << QString(code);
    }
    void stressWindowChanges()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        Navigator& nav = Navigator::instance();
        // Starts at -1, so the final 0 proves two things: the menu was opened at least once, and
        // never from inside a nested event loop.
        int depthSeen = -1;
        nav.setMenuFactory([&] {
            depthSeen = std::max(depthSeen, int(QThread::currentThread()->loopLevel()));
            return new QWidget;
        });
        nav.toWorksheet(code);
        // The current window is looked up afresh on each pass, since every click replaces it and
        // the earlier pointer is no longer valid.
        auto regenerateMany = [&](int n) {
            for (int i = 0; i < n; ++i) {
                auto* f = qobject_cast<WorksheetForm*>(nav.current());
                QTest::mouseClick(f->button("Command3"), Qt::LeftButton);
                QCOMPARE(liveWorksheets(), 1);   // also lets the closed window go, as the event loop would
            }
        };
        // The first hundred rounds let caches and the allocator settle, so that their one-time
        // growth isn't counted in the measurement.
        regenerateMany(100);
        const long before = residentKb();
        regenerateMany(900);
        // The way through the menu destroys the worksheet before a new one is opened, so the live
        // count drops to 0 here, where Regenerate holds it at 1.
        for (int i = 0; i < 200; ++i) {
            auto* f = qobject_cast<WorksheetForm*>(nav.current());
            QTest::mouseClick(f->button("Command4"), Qt::LeftButton);
            QCOMPARE(liveWorksheets(), 0);
            nav.toWorksheet(code);
        }
        QCOMPARE(liveWorksheets(), 1);
        // Changing windows many times must not leave an event loop running for any of them; a
        // loopLevel of 0 means that none is.
        QCOMPARE(QThread::currentThread()->loopLevel(), 0);
        QCOMPARE(depthSeen, 0);
        // Covers 900 regenerations and 200 trips through the menu. The bound of 4096 kB leaves
        // less than 4 kB for each of these 1100 rounds.
        const long growth = residentKb() - before;
        // Qt's offscreen platform itself keeps about half a kilobyte per shown
        // window; a leaked worksheet would cost far more than this bound.
        QVERIFY2(growth < 4 * 1024, qPrintable(QString("resident memory grew by %1 kB").arg(growth)));
        // The last worksheet goes before the factory is cleared, and the count of 0 confirms that
        // nothing is left for the next row.
        nav.closeCurrent();
        nav.setMenuFactory({});
        QCOMPARE(liveWorksheets(), 0);
    }
};

VORNIKEL_TEST_MAIN(WorksheetFormTest)
#include "worksheet_form_test.moc"
