// The menu window: its controls in their places, the menu bar, the 52
// worksheet entries, the sound and reset items, help, and a long run of
// window changes.
#include "support/testmain.h"
#include "shell_fixture.h"

#include "app/fourth_form.h"
#include "app/shapes.h"
#include "platform/help_viewer.h"
#include "page/page_label.h"
#include "page/twips.h"
#include "platform/plain_background.h"
#include "worksheet/worksheet_form.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

using shelltest::ShellFixture;

namespace {

// The menu's worksheet entries as the window design gives them.
struct Entry {
    // Two characters that also name the worksheet's window: "a1" is expected to open
    // "Fourth_a1_sheet".
    const char* code;
    const char* button;
    // In twips, like the design. The width is left out because each of these buttons is 255 wide.
    int left, top, height;
    const char* label;
    // Kept apart from itemCaption because the two can differ: Label36's 1/10 is not the only case,
    // as the d2 label holds just the first half of its menu item's text.
    const char* labelCaption;
    const char* item;
    const char* itemCaption;
};
// One row per worksheet, 26 in all, each reachable by a button and by a menu item. The long-run
// test walks the rows by index modulo 26, so a row added or removed here means changing that
// number too. The h rows stand after e3 because their menu items belong to the same chapter menu,
// mnuFileE.
const Entry kEntries[] = {
    {"a1", "Command1", 240, 1320, 285, "Label10", "大きな数のしくみ", "mnuFileAA", "大きな数のしくみ(&A)"},
    {"a2", "Command2", 240, 1680, 285, "Label11", "10倍、100倍、　   の数", "mnuFileAB", "10倍､100倍､1/10の数(&B)"},
    {"a3", "Command3", 240, 2040, 285, "Label14", "かけ算", "mnuFileAC", "かけ算(&C)"},
    {"b1", "Command4", 240, 2880, 285, "Label15", "何十でわるわり算", "mnuFileBA", "何十でわるわり算(&A)"},
    {"b2", "Command5", 240, 3240, 285, "Label16", "２位数÷２位数", "mnuFileBB", "２位数÷２位数(&B)"},
    {"b3", "Command6", 240, 3600, 285, "Label17", "３位数÷２位数", "mnuFileBC", "３位数÷２位数(&C)"},
    {"b4", "Command7", 240, 3960, 255, "Label18", "４位数÷２位数", "mnuFileBD", "４位数÷２位数(&D)"},
    {"b5", "Command8", 240, 4320, 255, "Label19", "４位数÷３位数", "mnuFileBE", "４位数÷３位数(&E)"},
    {"b6", "Command9", 240, 4680, 255, "Label20", "混合問題", "mnuFileBF", "混合問題(&F)"},
    {"c1", "Command10", 6360, 1335, 255, "Label21", "四捨五入", "mnuFileCA", "四捨五入(&A)"},
    {"c2", "Command11", 6360, 1695, 255, "Label22", "概数のたし算・ひき算", "mnuFileCB", "概数のたし算・ひき算(&B)"},
    {"d1", "Command12", 3240, 2130, 255, "Label23", "かっこを使った式", "mnuFileDA", "かっこを使った式(&A)"},
    {"d2", "Command13", 3240, 2610, 255, "Label24", "かけ算・わり算の", "mnuFileDB", "かけ算・わり算の混じった計算(&B)"},
    {"e1", "Command14", 6360, 2640, 255, "Label26", "たし算", "mnuFileEA", "たし算(&A)"},
    {"e2", "Command15", 6360, 3000, 255, "Label27", "ひき算", "mnuFileEB", "ひき算(&B)"},
    {"e3", "Command16", 6360, 3360, 255, "Label34", "混合問題", "mnuFileEC", "混合問題（１）(&C)"},
    {"h1", "Command23", 6360, 3720, 255, "Label35", "かけ算", "mnuFileED", "かけ算(&D)"},
    {"h2", "Command24", 6360, 4080, 255, "Label36", "わり算（あまりなし）", "mnuFileEE", "わり算（あまりなし）(&E)"},
    {"h3", "Command25", 6360, 4440, 255, "Label37", "わり算（あまりあり）", "mnuFileEF", "わり算（あまりあり）(&F)"},
    {"h4", "Command26", 6360, 4800, 255, "Label9", "わり算（わり切る）", "mnuFileEG", "混合問題（２）(&G)"},
    {"f1", "Command17", 3225, 1335, 255, "Label28", "単位の変換", "mnuFileFA", "単位の変換(&A)"},
    {"g1", "Command18", 3225, 3465, 255, "Label29", "仮分数→帯分数", "mnuFileGA", "仮分数→帯分数(&A)"},
    {"g2", "Command19", 3225, 3825, 255, "Label30", "帯分数→仮分数", "mnuFileGB", "帯分数→仮分数(&B)"},
    {"g3", "Command20", 3225, 4185, 255, "Label31", "たし算", "mnuFileGC", "たし算(&C)"},
    {"g4", "Command21", 3225, 4545, 255, "Label32", "ひき算", "mnuFileGD", "ひき算(&D)"},
    {"g5", "Command22", 3225, 4905, 255, "Label33", "混合問題", "mnuFileGE", "混合問題(&E)"},
};

// Design places are in twips, and 15 of them make one pixel here: the inner width 9480 becomes
// 632, and a button's height of 285 becomes 19.
int px(double t) { return twips::toPixels(t); }

// Needs a live ShellFixture, whose constructor installs the window factories. The result is null
// if the current window is not a FourthForm. The pointer is good only until a worksheet opens,
// since the menu is destroyed then; after coming back, fetch the menu again from the Navigator.
FourthForm* openMenu()
{
    Navigator::instance().toMenu();
    return qobject_cast<FourthForm*>(Navigator::instance().current());
}

// Keeps the order and includes separators, so comparing the result with a list pins the order, the
// number and the names of the actions in one check.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions)
        names << a->objectName();
    return names;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndTitleBlockAsDesigned()
    {
        // The fixture has to come first in each test: it sets up the sound double, the program
        // directory and the factories that openMenu() relies on, and its destructor closes
        // whatever window is still current.
        ShellFixture f;
        FourthForm* m = openMenu();
        QVERIFY(m);
        // Saves a picture in the temporary folder for a person to look at; nothing compares it.
        ShellFixture::shoot(m, "Fourth_form");
        QCOMPARE(m->objectName(), QString("Fourth_form"));
        QCOMPARE(m->windowTitle(), QString("ヴォルニケル"));
        QVERIFY(!(m->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!m->windowIcon().isNull());
        // The inner area below the menu bar: 9480 x 5355 at (60, 1125).
        QCOMPARE(m->inner()->size(), QSize(632, 357));
        // The design's (60, 1125) in pixels: 60 / 15 = 4 and 1125 / 15 = 75.
        QCOMPARE(m->inner()->mapToGlobal(QPoint(0, 0)), QPoint(4, 75));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(m->size(), m->minimumSize());
        QCOMPARE(m->size(), m->maximumSize());
        QCOMPARE(platform::plainBackground(m->inner()), QColor(0xFF, 0xFF, 0xC0));

        auto* title = m->inner()->findChild<PageLabel*>("Label1");
        QCOMPARE(title->text(), QString("４年生のメニュー"));
        QCOMPARE(title->geometry().topLeft(), QPoint(px(2295), px(270)));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0x00));
        QCOMPARE(title->fontSize(), 20.25);
        QVERIFY(title->font().italic());

        // The heights are in twips but the pen widths are already in pixels. Line1(2) is the
        // fraction bar of the stacked 1/10, at 1800 / 15 = 120, and the only one with a thin pen.
        for (auto [name, y, pen] : {std::tuple{"Line1(0)", 720, 2}, std::tuple{"Line1(1)", 240, 2},
                                    std::tuple{"Line1(2)", 1800, 1}}) {
            auto* line = m->inner()->findChild<DesignLine*>(name);
            QVERIFY2(line, name);
            QCOMPARE(line->line().y1(), double(px(y)));
            QCOMPARE(line->penWidth(), pen);
        }
        QCOMPARE(m->inner()->findChild<DesignLine*>("Line1(0)")->line(), QLineF(152, 48, 376, 48));
        // The four dots at the lines' ends.
        const QPointF centres[] = {{149, 48.5}, {381, 48.5}, {149, 16.5}, {381, 16.5}};
        for (int i = 0; i < 4; ++i) {
            auto* dot = m->inner()->findChild<DesignCircle*>(QString("Shape1(%1)").arg(i));
            QVERIFY(dot);
            // The rectangle is turned into a QRectF first because QRect::center() gives whole
            // pixels, and the expected centres lie on half ones such as 48.5.
            QCOMPARE(QRectF(dot->geometry()).center(), centres[i]);
        }

        struct Chapter {
            const char* name;
            const char* caption;
            int left, top;
        };
        const Chapter chapters[] = {
            {"Label2", "☆大きな数", 120, 960},   {"Label3", "☆わり算", 120, 2520},
            {"Label7", "☆面積", 3105, 975},      {"Label5", "☆式と計算", 3120, 1770},
            {"Label8", "☆分数", 3105, 3105},     {"Label4", "☆およその数", 6240, 975},
            {"Label6", "☆小数", 6255, 2280},
        };
        // Chapter headings differ from the worksheet labels in colour and size: blue at 14.25
        // points here, black at 11.25 points for the entries.
        for (const Chapter& c : chapters) {
            auto* l = m->inner()->findChild<PageLabel*>(c.name);
            QVERIFY2(l, c.name);
            QCOMPARE(l->text(), QString::fromUtf8(c.caption));
            QCOMPARE(l->geometry().topLeft(), QPoint(px(c.left), px(c.top)));
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
            QCOMPARE(l->fontSize(), 14.25);
        }
    }

    void entriesAsDesigned()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        // The loop below walks the test's own table, so it would not notice an entry that only the
        // program has. Comparing the count closes that gap.
        QCOMPARE(int(MenuEntries().size()), 26);
        for (const Entry& e : kEntries) {
            QPushButton* b = m->button(e.button);
            QVERIFY2(b, e.button);
            // The button carries no text; its caption is the separate label beside it.
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->geometry(), QRect(px(e.left), px(e.top), px(255), px(e.height)));
            auto* l = m->inner()->findChild<PageLabel*>(e.label);
            QVERIFY2(l, e.label);
            QCOMPARE(l->text(), QString::fromUtf8(e.labelCaption));
            QCOMPARE(l->fontSize(), 11.25);
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
            // A label starts 360 twips, or 24 pixels, right of its button's left edge: for a1,
            // (240 + 360) / 15 = 40. The top is not checked here because it does not follow one
            // rule; Label24 is checked on its own below.
            QCOMPARE(l->geometry().left(), px(e.left + 360));
            QAction* a = m->action(e.item);
            QVERIFY2(a, e.item);
            QCOMPARE(a->text(), QString::fromUtf8(e.itemCaption));
        }
        // Label25 is the second line of the d2 caption that Label24 begins. It belongs to no row
        // of the table, so it is checked here.
        QCOMPARE(m->inner()->findChild<PageLabel*>("Label25")->text(), QString("混じった計算"));
        QCOMPARE(m->inner()->findChild<PageLabel*>("Label25")->geometry().topLeft(), QPoint(px(3600), px(2730)));
        // The two-line caption starts above its button: 2490 / 15 = 166, against 2610 / 15 = 174
        // for Command13.
        QCOMPARE(m->inner()->findChild<PageLabel*>("Label24")->geometry().top(), px(2490));

        // The stacked 1/10 of Label11: each number at its design place, one above the bar, one below.
        auto* one = m->inner()->findChild<PageLabel*>("Label12");
        auto* ten = m->inner()->findChild<PageLabel*>("Label13");
        auto* bar = m->inner()->findChild<DesignLine*>("Line1(2)");
        QCOMPARE(one->text(), QString("1"));
        QCOMPARE(ten->text(), QString("10"));
        QCOMPARE(one->fontSize(), 12.0);
        QCOMPARE(ten->fontSize(), 12.0);
        QCOMPARE(bar->line(), QLineF(132, 120, 154, 120));
        QCOMPARE(one->geometry().topLeft(), QPoint(px(2085), px(1560)));
        QCOMPARE(ten->geometry().topLeft(), QPoint(px(2025), px(1830)));
        // left() still gives the design value in twips, while geometry() gives pixels: 2085 here
        // is 139 there.
        QCOMPARE(one->left(), 2085.0);
        QCOMPARE(ten->left(), 2025.0);
        QVERIFY(one->alignment() & Qt::AlignHCenter);
        // Between "100倍、" and "の数" of Label11.
        auto* label11 = m->inner()->findChild<PageLabel*>("Label11");
        QFontMetrics fm(label11->font());
        // The caption leaves a run of blanks for the fraction. Measuring the text up to the
        // blanks, and then including them, gives the gap's two edges in the label's actual font,
        // so the check follows whichever font is in use.
        const int gapLeft = label11->x() + fm.horizontalAdvance("10倍、100倍、");
        const int gapRight = label11->x() + fm.horizontalAdvance("10倍、100倍、　   ");
        // Two pixels of slack on each side allow for rounding. The wider number, 10, is the one
        // tested. On failure the message shows both ranges.
        QVERIFY2(ten->geometry().left() >= gapLeft - 2 && ten->geometry().right() <= gapRight + 2,
                 qPrintable(QString("%1..%2 in %3..%4").arg(ten->geometry().left()).arg(ten->geometry().right())
                                .arg(gapLeft).arg(gapRight)));
    }

    void menuBarAsDesigned()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        auto* bar = m->findChild<QMenuBar*>();
        // The parentheses around the braced list are needed: without them the preprocessor would
        // take its commas as separators between the macro's arguments.
        QCOMPARE(actionNames(bar->actions()), (QStringList{"mnuFile", "mnuSet", "mnuHelp"}));
        QCOMPARE(m->action("mnuFile")->text(), QString("問題選択(&F)"));
        QCOMPARE(m->action("mnuSet")->text(), QString("設定(&S)"));
        QCOMPARE(m->action("mnuHelp")->text(), QString("ﾍﾙﾌﾟ(&H)"));

        QMenu* file = m->action("mnuFile")->menu();
        QCOMPARE(actionNames(file->actions()),
                 (QStringList{"mnuFileA", "mnuFileB", "mnuFileC", "mnuFileD", "mnuFileE", "mnuFileF",
                              "mnuFileG", "mnuFileSepa", "mnuFileEnd"}));
        QVERIFY(m->action("mnuFileSepa")->isSeparator());
        QCOMPARE(m->action("mnuFileEnd")->text(), QString("終了(&X)"));
        const QStringList chapterCaptions = {"大きな数(&A)", "わり算(&B)", "およその数(&C)", "式と計算(&D)",
                                             "小数(&E)", "面積(&F)", "分数(&G)"};
        QString items;
        // Only the first seven actions are chapters; the separator and the end item follow them
        // and have no place in this loop.
        for (int i = 0; i < 7; ++i) {
            QAction* chapter = file->actions()[i];
            QCOMPARE(chapter->text(), chapterCaptions[i]);
            QVERIFY(chapter->menu());
            // Commas part the items and a semicolon closes each chapter, so an item that moved to
            // a neighbouring chapter changes the string even when the overall order stays the
            // same.
            items += actionNames(chapter->menu()->actions()).join(",") + ";";
        }
        QCOMPARE(items, QString("mnuFileAA,mnuFileAB,mnuFileAC;"
                                "mnuFileBA,mnuFileBB,mnuFileBC,mnuFileBD,mnuFileBE,mnuFileBF;"
                                "mnuFileCA,mnuFileCB;mnuFileDA,mnuFileDB;"
                                "mnuFileEA,mnuFileEB,mnuFileEC,mnuFileED,mnuFileEE,mnuFileEF,mnuFileEG;"
                                "mnuFileFA;mnuFileGA,mnuFileGB,mnuFileGC,mnuFileGD,mnuFileGE;"));

        QMenu* set = m->action("mnuSet")->menu();
        QCOMPARE(actionNames(set->actions()),
                 (QStringList{"mnuSetFont", "mnuSetSound", "mnuSetSepa", "mnuSetFormat"}));
        QCOMPARE(m->action("mnuSetFont")->text(), QString("ﾌｫﾝﾄの設定(&F)"));
        QCOMPARE(m->action("mnuSetSound")->text(), QString("音の設定(&S)"));
        QCOMPARE(actionNames(m->action("mnuSetSound")->menu()->actions()),
                 (QStringList{"mnuSetSoundOn", "mnuSetSoundOff"}));
        QCOMPARE(m->action("mnuSetSoundOn")->text(), QString("音あり(&Y)"));
        QCOMPARE(m->action("mnuSetSoundOff")->text(), QString("音なし(&N)"));
        QCOMPARE(m->action("mnuSetFormat")->text(), QString("初期化(&M)"));
        QVERIFY(m->action("mnuSetSepa")->isSeparator());

        QMenu* help = m->action("mnuHelp")->menu();
        QCOMPARE(actionNames(help->actions()), (QStringList{"mnuHelpC", "mnuHelpSepa", "mnuHelpVersion"}));
        QCOMPARE(m->action("mnuHelpC")->text(), QString("目次(&C)"));
        QCOMPARE(m->action("mnuHelpVersion")->text(), QString("ﾊﾞｰｼﾞｮﾝ情報(&V)"));
        QVERIFY(m->action("mnuHelpSepa")->isSeparator());

        for (QAction* a : m->findChildren<QAction*>()) {
            // Actions without a name are not part of the design, so they are passed over.
            if (a->objectName().isEmpty())
                continue;
            // The letters after & in the captions are mnemonics and do not count as shortcuts. No
            // item is checkable, which means the two sound items show no tick for the current
            // setting.
            QVERIFY2(a->shortcut().isEmpty() && !a->isCheckable(), qPrintable(a->objectName()));
            QVERIFY(a->isEnabled() && a->isVisible());
        }
        // The result of save() is ignored, so a picture that cannot be written does not fail the
        // test.
        file->grab().save(QDir::temp().filePath("vornikel-shots/mnuFile.png"));
    }

    void everyEntryOpensItsWorksheetAfterTheStartSound_data()
    {
        // Two rows per table entry, named after the control, give 52 runs; a failure then tells at
        // once whether the button or the menu item is at fault.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("isButton");
        for (const Entry& e : kEntries) {
            QTest::newRow(e.button) << QString(e.button) << QString(e.code) << true;
            QTest::newRow(e.item) << QString(e.item) << QString(e.code) << false;
        }
    }
    void everyEntryOpensItsWorksheetAfterTheStartSound()
    {
        QFETCH(QString, control);
        QFETCH(QString, code);
        QFETCH(bool, isButton);
        ShellFixture f;
        FourthForm* m = openMenu();
        // The plain pointer m dangles once the worksheet has replaced the menu. The QPointer turns
        // null instead, which is what the last check looks at.
        QPointer<FourthForm> menu(m);
        // The fixture starts this at 0. Setting it to 1 makes the later 0 proof that loading the
        // worksheet reset it.
        SharedSettings().AnswerFlag = 1;
        // The sound must come before the worksheet's load.
        QStringList soundsAtLoad;
        // Copies the list of sounds at the moment the Navigator reports a change, so the order of
        // sound and change can be checked afterwards.
        auto conn = connect(&Navigator::instance(), &Navigator::changed, this,
                            [&] { soundsAtLoad = f.sound.played; });
        // Drops fourth.wav, which the menu played while loading.
        f.sound.played.clear();
        if (isButton)
            QTest::mouseClick(m->button(control), Qt::LeftButton);
        else
            m->action(control)->trigger();
        // The lambda refers to locals of this test, while the context object outlives them. The
        // connection must end here, before the fixture's destructor closes windows.
        disconnect(conn);

        QCOMPARE(soundsAtLoad, QStringList{"start.wav"});
        QCOMPARE(f.sound.played, QStringList{"start.wav"});
        QCOMPARE(ShellFixture::currentName(), QString("Fourth_%1_sheet").arg(code));
        auto* sheet = qobject_cast<WorksheetForm*>(Navigator::instance().current());
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(SharedSettings().AnswerFlag, qint16(0));   // a freshly loaded page
        // visibleWindows() first carries out pending deferred deletes, so a menu handed to
        // deleteLater() is gone by the next check. Keep this order.
        QCOMPARE(ShellFixture::visibleWindows(), QList<QWidget*>{sheet});
        QVERIFY(menu.isNull());
    }

    void backToTheMenuLoadsItAgain()
    {
        ShellFixture f;
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        FourthForm* m = openMenu();
        // The sound was asked for while the old directory was still current, and only afterwards
        // did the menu move to the program directory, as the next check shows. canonicalPath() is
        // needed because the current path comes back with symbolic links resolved, and the
        // temporary folder may lie behind one.
        QCOMPARE(f.sound.dirs, QStringList{QDir(elsewhere.path()).canonicalPath()});
        QCOMPARE(QDir::currentPath(), QDir(f.programDir.path()).canonicalPath());
        QTest::mouseClick(m->button("Command14"), Qt::LeftButton);
        QVERIFY(QDir::setCurrent(elsewhere.path()));   // whatever moved it meanwhile
        auto* sheet = qobject_cast<WorksheetForm*>(Navigator::instance().current());
        f.sound.played.clear();
        f.sound.dirs.clear();
        // On a worksheet, Command4 is the way back to the menu.
        QTest::mouseClick(sheet->button("Command4"), Qt::LeftButton);
        QCOMPARE(ShellFixture::currentName(), QString("Fourth_form"));
        QCOMPARE(f.sound.played, QStringList{"fourth.wav"});
        // The directory was moved away again above, so this shows that each load of the menu sets
        // it, not just the first.
        QCOMPARE(QDir::currentPath(), QDir(f.programDir.path()).canonicalPath());
    }

    void labelsCloseRequestAndEscapeDoNothing()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        f.sound.played.clear();
        for (const char* name : {"Label1", "Label2", "Label10", "Label11", "Label12", "Label24", "Label9"}) {
            auto* l = m->inner()->findChild<PageLabel*>(name);
            // The click goes to the inner area at the label's centre, not to the label object;
            // geometry() is already in the inner area's coordinates.
            QTest::mouseClick(m->inner(), Qt::LeftButton, {}, l->geometry().center());
            QTest::mouseDClick(m->inner(), Qt::LeftButton, {}, l->geometry().center());
        }
        // close() returns false when the window refuses the close event.
        QVERIFY(!m->close());
        QTest::keyClick(m, Qt::Key_Escape);
        // Escape is tried on a button as well, since the key normally reaches the focused control
        // before the window.
        QTest::keyClick(m->button("Command1"), Qt::Key_Escape);
        QCOMPARE(Navigator::instance().current(), m);
        QVERIFY(m->isVisible());
        QCOMPARE(f.sound.played, QStringList{});
        // The fixture's end hook counts requests to end the program; none may come from closing or
        // Escape.
        QCOMPARE(f.ends, 0);
    }

    void soundItemsAndResetAct()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        f.sound.played.clear();
        m->action("mnuSetSoundOff")->trigger();
        QCOMPARE(SharedSettings().SoundSwitch, QString("off"));
        QTest::mouseClick(m->button("Command1"), Qt::LeftButton);
        auto* sheet = qobject_cast<WorksheetForm*>(Navigator::instance().current());
        QTest::mouseClick(sheet->button("Command4"), Qt::LeftButton);   // back: the menu loads silently
        // The earlier menu was destroyed when the worksheet opened, so m has to be fetched again
        // before its next use.
        m = qobject_cast<FourthForm*>(Navigator::instance().current());
        QCOMPARE(f.sound.played, QStringList{});

        m->action("mnuSetSoundOn")->trigger();
        QCOMPARE(SharedSettings().SoundSwitch, QString("on"));
        QCOMPARE(f.sound.played, QStringList{});   // the items themselves are silent
        m->action("mnuFileGA")->trigger();
        QCOMPARE(f.sound.played, QStringList{"start.wav"});
        sheet = qobject_cast<WorksheetForm*>(Navigator::instance().current());
        QTest::mouseClick(sheet->button("Command4"), Qt::LeftButton);
        m = qobject_cast<FourthForm*>(Navigator::instance().current());

        // 初期化: font, size and sound back to the defaults; AnswerFlag stays.
        SharedSettings().UserFontName = "ＭＳ ゴシック";
        // Each setting gets a value other than its default first; otherwise a reset that did
        // nothing would pass.
        SharedSettings().UserFontSize = 30;
        SharedSettings().SoundSwitch = "off";
        SharedSettings().AnswerFlag = 1;
        f.sound.played.clear();
        m->action("mnuSetFormat")->trigger();
        QCOMPARE(SharedSettings().UserFontName, QString("ＭＳ 明朝"));
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
        QCOMPARE(SharedSettings().SoundSwitch, QString("on"));
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(f.sound.played, QStringList{});
        QCOMPARE(Navigator::instance().current(), m);

        // "On" is not "on".
        SharedSettings().SoundSwitch = "On";
        // The switch is compared with regard to case: "On" keeps the start sound silent, yet the
        // worksheet still opens.
        QTest::mouseClick(m->button("Command5"), Qt::LeftButton);
        QCOMPARE(f.sound.played, QStringList{});
        QCOMPARE(ShellFixture::currentName(), QString("Fourth_b2_sheet"));
    }

    void helpOpensTheContentsFromTheProgramDirectory()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        m->action("mnuHelpC")->trigger();
        m->action("mnuHelpC")->trigger();
        // The viewer is given the bare file name, and each trigger asks for it anew, even when it
        // was opened just before.
        QCOMPARE(f.services.help.opened, (QStringList{"vornikel.hlp", "vornikel.hlp"}));
        QCOMPARE(Navigator::instance().current(), m);
        QVERIFY(m->isVisible());
        // The one sound is from loading the menu; opening help adds none.
        QCOMPARE(f.sound.played, QStringList{"fourth.wav"});
    }

    void helpViewerBesideTheMenu()
    {
        ShellFixture f;
        platform::TextBrowserHelpViewer viewer;
        // Replaces the fixture's double, which only notes the names, by a viewer with a real
        // window. This must follow the fixture's construction, which installs the double.
        platform::services().help = &viewer;
        // The fixture's program directory is an empty temporary folder, so the help file must be
        // put there before help is opened.
        QVERIFY(QFile::copy(testsupport::programFilesDir() + "/vornikel.hlp",
                            QDir(f.programDir.path()).filePath("vornikel.hlp")));
        FourthForm* m = openMenu();
        m->action("mnuHelpC")->trigger();
        QWidget* window = viewer.window();
        QVERIFY(window && window->isVisible());
        QVERIFY(viewer.browser()->toPlainText().contains("印刷のしかた"));
        // Neither blocks the other.
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        m->action("mnuHelpC")->trigger();
        // A second request reuses the window instead of opening another, so two windows are shown
        // in all: the menu and help.
        QCOMPARE(viewer.window(), window);
        QCOMPARE(ShellFixture::visibleWindows().size(), 2);
        ShellFixture::shoot(window, "HelpViewer");

        // The menu goes on: a worksheet opens while help stays open.
        QTest::mouseClick(m->button("Command10"), Qt::LeftButton);
        QCOMPARE(ShellFixture::currentName(), QString("Fourth_c1_sheet"));
        QVERIFY(window->isVisible());
        window->hide();
    }

    void missingHelpFileIsReportedAndTheMenuGoesOn()
    {
        ShellFixture f;
        platform::TextBrowserHelpViewer viewer;
        platform::services().help = &viewer;
        FourthForm* m = openMenu();
        // Nothing was copied into the program directory, so the file is missing. The viewer
        // reports that in its own text area, and no message box appears.
        m->action("mnuHelpC")->trigger();
        QVERIFY(viewer.browser()->toPlainText().contains("見つからないか、読み込めません"));
        QCOMPARE(Navigator::instance().current(), m);
        QVERIFY(m->isVisible() && m->isEnabled());
        QVERIFY(f.services.messages.shown.empty());
        viewer.window()->hide();
    }

    void fontSettingsItemOpensItsWindowOverTheMenu()
    {
        ShellFixture f;
        FourthForm* m = openMenu();
        f.sound.played.clear();
        QString opened;
        bool menuShownBeneath = false;
        // Triggering the item does not return until the font window closes. The timer is therefore
        // set beforehand and fires inside that window's own event loop.
        QTimer::singleShot(0, this, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // The findings are stored and checked later. A failing QVERIFY in here would leave
            // only the lambda, and the modal window would stay open.
            opened = w->objectName() + (w->parentWidget() == m ? " over the menu" : "");
            menuShownBeneath = m->isVisible() && Navigator::instance().current() == m;
            ShellFixture::shoot(w, "Fontset_form");
            // Closing the window ends its loop and lets trigger() return.
            w->close();
        });
        m->action("mnuSetFont")->trigger();
        QCOMPARE(opened, QString("Fontset_form over the menu"));
        QVERIFY(menuShownBeneath);
        // The menu was neither closed nor loaded again.
        QCOMPARE(Navigator::instance().current(), m);
        // A reloaded menu would have added fourth.wav.
        QCOMPARE(f.sound.played, QStringList{"font.wav"});
    }

    // Hundreds of menu -> worksheet -> Back cycles through the event loop:
    // every step runs at the same loop depth, one window is shown, none pile up.
    void manyWindowChangesInARow()
    {
        ShellFixture f;
        openMenu();
        // Leftovers from earlier tests must be gone before the baseline is taken, or their later
        // removal would hide windows that pile up.
        ShellFixture::flushDeletes();
        // topLevelWidgets() also counts hidden windows, so windows that were closed but never
        // destroyed show up against this number.
        const int baseline = QApplication::topLevelWidgets().size();
        QEventLoop loop;
        int step = 0, worstDepth = 0, worstShown = 0, worstAlive = 0;
        constexpr int kCycles = 300;
        // A std::function, so that the lambda can name itself and queue its next run. It captures
        // by reference, which holds because loop.exec() does not return until the last step has
        // run.
        std::function<void()> next = [&] {
            // Inside loop.exec() the level is 1. A window change that started a loop of its own
            // and stayed in it would raise this with each step.
            worstDepth = std::max(worstDepth, int(QThread::currentThread()->loopLevel()));
            worstShown = std::max(worstShown, int(ShellFixture::visibleWindows().size()));
            worstAlive = std::max(worstAlive, int(QApplication::topLevelWidgets().size()) - baseline);
            QWidget* now = Navigator::instance().current();
            if (auto* m = qobject_cast<FourthForm*>(now)) {
                // Even steps find the menu and odd steps a worksheet, so step / 2 is the cycle.
                // Step 52 is cycle 26, which starts again at a1.
                const Entry& e = kEntries[(step / 2) % 26];
                // Even cycles use the button and odd ones the menu item. As 26 is even, an entry
                // is opened the same way on each round: a1 by its button, a2 by its item. The
                // data-driven test above covers both ways for all entries.
                if (step % 4 == 0)
                    QTest::mouseClick(m->button(e.button), Qt::LeftButton);
                else
                    m->action(e.item)->trigger();
            } else if (auto* s = qobject_cast<WorksheetForm*>(now)) {
                QTest::mouseClick(s->button("Command4"), Qt::LeftButton);
            }
            // Queuing the next step rather than calling it lets the present one return to the loop
            // first. After step 600 the loop ends; the last step was a way back, so the menu is
            // current.
            if (++step < 2 * kCycles)
                QTimer::singleShot(0, next);
            else
                loop.quit();
        };
        QTimer::singleShot(0, next);
        loop.exec();

        QCOMPARE(step, 2 * kCycles);
        QCOMPARE(worstDepth, 1);
        QCOMPARE(worstShown, 1);
        // One extra window is allowed, because the old one may still be waiting for its deferred
        // delete when a step counts.
        QVERIFY2(worstAlive <= 1, qPrintable(QString::number(worstAlive)));
        QCOMPARE(ShellFixture::currentName(), QString("Fourth_form"));
        QCOMPARE(f.sound.played.count("start.wav"), kCycles);
        // One more than the cycles, for the menu that openMenu() loaded before the loop.
        QCOMPARE(f.sound.played.count("fourth.wav"), kCycles + 1);
        QCOMPARE(f.ends, 0);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VORNIKEL_TEST_MAIN(MenuTest)
#include "menu_test.moc"
