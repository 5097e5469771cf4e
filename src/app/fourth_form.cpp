/*
 * Builds the menu window from one table of worksheet entries, so that a button with its label and
 * a menu bar item both come from the same row. Whichever of the two is used, the row's code goes
 * to openWorksheet, which plays a sound and asks the Navigator for the worksheet. The constructor
 * makes the drawn title, the entries and the menu bar in turn, then runs the load. The settings
 * handlers write to the record returned by SharedSettings(), whose sound switch is read again at
 * each sound played here. Object names given while building are what button() and action() search
 * for later.
 */
#include "app/fourth_form.h"
#include "app/artwork.h"
#include "app/navigator.h"
#include "app/program.h"
#include "app/shapes.h"
#include "app/version_form.h"
#include "platform/services.h"
#include "settings/fontset_form.h"
#include "settings/shared_settings.h"
#include "page/page_label.h"
#include "page/twips.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <tuple>

namespace {

// The family name is written with full-width letters and a full-width space; a half-width spelling
// would be a different string to the font lookup.
const QString kMenuFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kItemPoints = 11.25;
constexpr int kButtonWidth = 255;   // twips, every entry's button

} // namespace

// Built on the first call and kept for the life of the process, so references to its rows stay
// valid. Row order decides the order of items within a chapter's menu, and also the Tab order of
// the buttons, which Qt takes from the order of creation. Names and codes are read as Latin-1 and
// captions as UTF-8, so only the captions may hold Japanese text.
const std::vector<MenuEntry>& MenuEntries()
{
    // A row reads: code, button name, button left, top and height, labels, chapter menu, item
    // name, item caption. For a1 the button stands at (240, 1320), 285 high, and its label at
    // (600, 1335). The code's letter does not decide the chapter: h1 to h4 are placed in mnuFileE
    // after e1 to e3.
    static const std::vector<MenuEntry> entries = {
        {"a1", "Command1", 240, 1320, 285, {{"Label10", "大きな数のしくみ", 600, 1335}}, "mnuFileA", "mnuFileAA", "大きな数のしくみ(&A)"},
        // Label11 leaves room for the stacked 1/10 (Label12, Label13, Line1(2)).
        {"a2", "Command2", 240, 1680, 285, {{"Label11", "10倍、100倍、　   の数", 600, 1695}}, "mnuFileA", "mnuFileAB", "10倍､100倍､1/10の数(&B)"},
        {"a3", "Command3", 240, 2040, 285, {{"Label14", "かけ算", 600, 2070}}, "mnuFileA", "mnuFileAC", "かけ算(&C)"},
        {"b1", "Command4", 240, 2880, 285, {{"Label15", "何十でわるわり算", 600, 2910}}, "mnuFileB", "mnuFileBA", "何十でわるわり算(&A)"},
        {"b2", "Command5", 240, 3240, 285, {{"Label16", "２位数÷２位数", 600, 3270}}, "mnuFileB", "mnuFileBB", "２位数÷２位数(&B)"},
        {"b3", "Command6", 240, 3600, 285, {{"Label17", "３位数÷２位数", 600, 3600}}, "mnuFileB", "mnuFileBC", "３位数÷２位数(&C)"},
        {"b4", "Command7", 240, 3960, 255, {{"Label18", "４位数÷２位数", 600, 3960}}, "mnuFileB", "mnuFileBD", "４位数÷２位数(&D)"},
        {"b5", "Command8", 240, 4320, 255, {{"Label19", "４位数÷３位数", 600, 4320}}, "mnuFileB", "mnuFileBE", "４位数÷３位数(&E)"},
        {"b6", "Command9", 240, 4680, 255, {{"Label20", "混合問題", 600, 4680}}, "mnuFileB", "mnuFileBF", "混合問題(&F)"},
        {"c1", "Command10", 6360, 1335, 255, {{"Label21", "四捨五入", 6720, 1335}}, "mnuFileC", "mnuFileCA", "四捨五入(&A)"},
        {"c2", "Command11", 6360, 1695, 255, {{"Label22", "概数のたし算・ひき算", 6720, 1695}}, "mnuFileC", "mnuFileCB", "概数のたし算・ひき算(&B)"},
        {"d1", "Command12", 3240, 2130, 255, {{"Label23", "かっこを使った式", 3600, 2130}}, "mnuFileD", "mnuFileDA", "かっこを使った式(&A)"},
        {"d2", "Command13", 3240, 2610, 255, {{"Label24", "かけ算・わり算の", 3600, 2490}, {"Label25", "混じった計算", 3600, 2730}}, "mnuFileD", "mnuFileDB", "かけ算・わり算の混じった計算(&B)"},
        {"e1", "Command14", 6360, 2640, 255, {{"Label26", "たし算", 6720, 2640}}, "mnuFileE", "mnuFileEA", "たし算(&A)"},
        {"e2", "Command15", 6360, 3000, 255, {{"Label27", "ひき算", 6720, 3000}}, "mnuFileE", "mnuFileEB", "ひき算(&B)"},
        {"e3", "Command16", 6360, 3360, 255, {{"Label34", "混合問題", 6720, 3360}}, "mnuFileE", "mnuFileEC", "混合問題（１）(&C)"},
        {"h1", "Command23", 6360, 3720, 255, {{"Label35", "かけ算", 6720, 3720}}, "mnuFileE", "mnuFileED", "かけ算(&D)"},
        {"h2", "Command24", 6360, 4080, 255, {{"Label36", "わり算（あまりなし）", 6720, 4080}}, "mnuFileE", "mnuFileEE", "わり算（あまりなし）(&E)"},
        {"h3", "Command25", 6360, 4440, 255, {{"Label37", "わり算（あまりあり）", 6720, 4440}}, "mnuFileE", "mnuFileEF", "わり算（あまりあり）(&F)"},
        {"h4", "Command26", 6360, 4800, 255, {{"Label9", "わり算（わり切る）", 6720, 4800}}, "mnuFileE", "mnuFileEG", "混合問題（２）(&G)"},
        {"f1", "Command17", 3225, 1335, 255, {{"Label28", "単位の変換", 3585, 1335}}, "mnuFileF", "mnuFileFA", "単位の変換(&A)"},
        {"g1", "Command18", 3225, 3465, 255, {{"Label29", "仮分数→帯分数", 3585, 3465}}, "mnuFileG", "mnuFileGA", "仮分数→帯分数(&A)"},
        {"g2", "Command19", 3225, 3825, 255, {{"Label30", "帯分数→仮分数", 3585, 3825}}, "mnuFileG", "mnuFileGB", "帯分数→仮分数(&B)"},
        {"g3", "Command20", 3225, 4185, 255, {{"Label31", "たし算", 3585, 4185}}, "mnuFileG", "mnuFileGC", "たし算(&C)"},
        {"g4", "Command21", 3225, 4545, 255, {{"Label32", "ひき算", 3585, 4545}}, "mnuFileG", "mnuFileGD", "ひき算(&D)"},
        {"g5", "Command22", 3225, 4905, 255, {{"Label33", "混合問題", 3585, 4905}}, "mnuFileG", "mnuFileGE", "混合問題(&E)"},
    };
    return entries;
}

// The two false values in the design mean no close box and no tool window, so the window manager's
// close request and Esc are ignored and the user leaves through a worksheet or the end item. The
// load comes last, when the controls are already in place.
FourthForm::FourthForm()
    : ShellWindow(QStringLiteral("Fourth_form"), QStringLiteral("ヴォルニケル"),
                  {60, 1125, 9480, 5355, QColor(0xFF, 0xFF, 0xC0), false, false})
{
    setWindowIcon(artwork::windowIcon());
    buildTitle();
    buildEntries();
    buildMenuBar();
    load();
}

// Runs inside the constructor, thus while the Navigator is still making the window and before it
// is shown. Each return to the menu builds a new form, so the sound and the directory change
// happen again every time.
void FourthForm::load()
{
    PlayWave(QStringLiteral("fourth.wav"), 0, SharedSettings().SoundSwitch);
    // mnuHelpC_Click names its file without a path and relies on this directory.
    QDir::setCurrent(program::directory());
}

void FourthForm::buildTitle()
{
    QWidget* in = inner();
    AddDesignLabel(in, QStringLiteral("Label1"), QStringLiteral("４年生のメニュー"), 2295, 270,
                   kMenuFont, 20.25, QColor(0xC0, 0x40, 0x00), true);
    new DesignLine(in, QStringLiteral("Line1(1)"), 2280, 240, 5640, 240, 2);
    new DesignLine(in, QStringLiteral("Line1(0)"), 2280, 720, 5640, 720, 2);
    // Left and top of the circles' boxes, each 150 by 255 twips. A circle takes the shorter side
    // as its width and sits in the middle of its box: with top 600 its centre is at 600 + 255 / 2
    // = 727.5, close to the line at 720, and with top 120 it is at 247.5, close to the line at
    // 240.
    const int corners[4][2] = {{2160, 600}, {5640, 600}, {2160, 120}, {5640, 120}};
    for (int i = 0; i < 4; ++i)
        new DesignCircle(in, QStringLiteral("Shape1(%1)").arg(i), corners[i][0], corners[i][1], 150, 255);

    struct Chapter {
        const char* name;
        const char* caption;
        int left, top;
    };
    // These headings are tied to their entries by position alone. The chapter menus have their own
    // list in buildMenuBar, so a new chapter needs a row in both.
    static const Chapter chapters[] = {
        {"Label2", "☆大きな数", 120, 960},   {"Label3", "☆わり算", 120, 2520},
        {"Label7", "☆面積", 3105, 975},      {"Label5", "☆式と計算", 3120, 1770},
        {"Label8", "☆分数", 3105, 3105},     {"Label4", "☆およその数", 6240, 975},
        {"Label6", "☆小数", 6255, 2280},
    };
    for (const Chapter& c : chapters)
        AddDesignLabel(in, QString::fromUtf8(c.name), QString::fromUtf8(c.caption), c.left, c.top,
                       kMenuFont, 14.25, QColor(0x00, 0x00, 0xFF));
}

// Buttons and labels become children of the inner area, so their twips count from its corner and a
// menu bar above does not shift them.
void FourthForm::buildEntries()
{
    QWidget* in = inner();
    for (const MenuEntry& e : MenuEntries()) {
        auto* b = new QPushButton(in);
        b->setObjectName(QString::fromLatin1(e.button));
        b->setGeometry(twips::toPixels(e.buttonLeft), twips::toPixels(e.buttonTop),
                       twips::toPixels(kButtonWidth), twips::toPixels(e.buttonHeight));
        const QString code = QString::fromLatin1(e.code);
        // The code is captured by value because the click comes long after the loop variable is
        // gone.
        connect(b, &QPushButton::clicked, this, [this, code] { openWorksheet(code); });
        // d2 is the row with two lines: its labels stand at 2490 and 2730, and its button at 2610,
        // halfway between them.
        for (const MenuEntry::Label& l : e.labels)
            AddDesignLabel(in, QString::fromLatin1(l.name), QString::fromUtf8(l.caption), l.left,
                           l.top, kMenuFont, kItemPoints);
    }
    // The stacked 1/10 in the room Label11 leaves, at the design's own places;
    // each number is centred in its box.
    for (auto [name, text, left, top] :
         {std::tuple{"Label12", "1", 2085, 1560}, std::tuple{"Label13", "10", 2025, 1830}}) {
        PageLabel* l = AddDesignLabel(in, QString::fromLatin1(name), QString::fromLatin1(text), left,
                                      top, kMenuFont, 12);
        // With this anchor a self-sizing label that changes width moves its left edge by half the
        // difference: from 120 to 180 twips, left shifts by (120 - 180) / 2 = -30, and the number
        // stays centred over or under the fraction's bar.
        l->setAnchor(PageLabel::Anchor::Centre);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The bar of the fraction, between the tops of the 1 (1560) and the 10 (1830).
    new DesignLine(in, QStringLiteral("Line1(2)"), 1980, 1800, 2310, 1800, 1);
}

// The menu owns the new action, so nobody has to delete it. The caller connects its signal.
QAction* FourthForm::addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void FourthForm::buildMenuBar()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    // Only creates the menu; the caller must still add it to its parent. The name goes to the
    // menu's own action as well, so that action() can find a submenu's title like an ordinary
    // item.
    auto submenu = [](QWidget* parentMenu, const QString& name, const QString& caption) {
        auto* m = new QMenu(caption, parentMenu);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };

    QMenu* file = submenu(bar, QStringLiteral("mnuFile"), QStringLiteral("問題選択(&F)"));
    bar->addMenu(file);
    struct Chapter {
        const char* menu;
        const char* caption;
    };
    // The order here is the order shown in the menu. The menu names are keys: an entry whose
    // chapter matches none of them would get a button but no item.
    static const Chapter chapters[] = {
        {"mnuFileA", "大きな数(&A)"}, {"mnuFileB", "わり算(&B)"}, {"mnuFileC", "およその数(&C)"},
        {"mnuFileD", "式と計算(&D)"}, {"mnuFileE", "小数(&E)"},   {"mnuFileF", "面積(&F)"},
        {"mnuFileG", "分数(&G)"}};
    for (const Chapter& c : chapters) {
        QMenu* m = submenu(file, QString::fromLatin1(c.menu), QString::fromUtf8(c.caption));
        file->addMenu(m);
        for (const MenuEntry& e : MenuEntries()) {
            // Compares the characters, since equal literals need not share one address. For
            // mnuFileE the scan keeps seven rows, e1 to e3 and h1 to h4.
            if (qstrcmp(e.chapter, c.menu) != 0)
                continue;
            const QString code = QString::fromLatin1(e.code);
            connect(addItem(m, QString::fromLatin1(e.item), QString::fromUtf8(e.itemCaption)),
                    &QAction::triggered, this, [this, code] { openWorksheet(code); });
        }
    }
    // A separator is an action too, so it can carry a name.
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSepa"));
    connect(addItem(file, QStringLiteral("mnuFileEnd"), QStringLiteral("終了(&X)")),
            &QAction::triggered, this, &FourthForm::mnuFileEnd_Click);

    QMenu* set = submenu(bar, QStringLiteral("mnuSet"), QStringLiteral("設定(&S)"));
    bar->addMenu(set);
    connect(addItem(set, QStringLiteral("mnuSetFont"), QStringLiteral("ﾌｫﾝﾄの設定(&F)")),
            &QAction::triggered, this, &FourthForm::mnuSetFont_Click);
    QMenu* sound = submenu(set, QStringLiteral("mnuSetSound"), QStringLiteral("音の設定(&S)"));
    set->addMenu(sound);
    connect(addItem(sound, QStringLiteral("mnuSetSoundOn"), QStringLiteral("音あり(&Y)")),
            &QAction::triggered, this, &FourthForm::mnuSetSoundOn_Click);
    connect(addItem(sound, QStringLiteral("mnuSetSoundOff"), QStringLiteral("音なし(&N)")),
            &QAction::triggered, this, &FourthForm::mnuSetSoundOff_Click);
    set->addSeparator()->setObjectName(QStringLiteral("mnuSetSepa"));
    connect(addItem(set, QStringLiteral("mnuSetFormat"), QStringLiteral("初期化(&M)")),
            &QAction::triggered, this, &FourthForm::mnuSetFormat_Click);

    QMenu* help = submenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    bar->addMenu(help);
    connect(addItem(help, QStringLiteral("mnuHelpC"), QStringLiteral("目次(&C)")),
            &QAction::triggered, this, &FourthForm::mnuHelpC_Click);
    help->addSeparator()->setObjectName(QStringLiteral("mnuHelpSepa"));
    connect(addItem(help, QStringLiteral("mnuHelpVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)")),
            &QAction::triggered, this, &FourthForm::mnuHelpVersion_Click);

    setMenuBar(bar);
}

QPushButton* FourthForm::button(const QString& name) const
{
    // Looks only at direct children of the inner area, where buildEntries puts the buttons; an
    // unknown name gives nullptr.
    return inner()->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

QAction* FourthForm::action(const QString& name) const
{
    // Searches at all depths, because the actions belong to menus nested below the bar. An unknown
    // name gives nullptr.
    return findChild<QAction*>(name);
}

// The sound starts before the worksheet is made. If the making fails, the Navigator changes
// nothing and the menu stays open. If it succeeds, this form is hidden and deleted later rather
// than at once, so the click handler running on it can still return.
void FourthForm::openWorksheet(const QString& code)
{
    PlayWave(QStringLiteral("start.wav"), 0, SharedSettings().SoundSwitch);
    Navigator::instance().toWorksheet(code);
}

void FourthForm::mnuFileEnd_Click()
{
    // Opens the end window, whose timer ends the program; the program is not ended from here.
    Navigator::instance().toEnd();
}

void FourthForm::mnuSetFont_Click()
{
    // Modal over the menu, which stays open beneath it.
    Fontset_form::run(this);
}

void FourthForm::mnuSetSoundOn_Click()
{
    // The text "on" or "off" is handed to PlayWave with each call, so the choice counts from the
    // next sound.
    SharedSettings().SoundSwitch = QStringLiteral("on");
}

void FourthForm::mnuSetSoundOff_Click()
{
    SharedSettings().SoundSwitch = QStringLiteral("off");
}

void FourthForm::mnuSetFormat_Click()
{
    // Must be a reference, or the defaults would go into a copy. Only these three fields are
    // reset.
    SharedSettingsRecord& s = SharedSettings();
    s.UserFontName = QStringLiteral("ＭＳ 明朝");
    s.UserFontSize = 18;
    s.SoundSwitch = QStringLiteral("on");
}

void FourthForm::mnuHelpC_Click()
{
    // No path: found from the current directory, the program's own.
    platform::services().help->showContents(QStringLiteral("vornikel.hlp"), this);
}

void FourthForm::mnuHelpVersion_Click()
{
    // The returned pointer is not kept, because the version window deletes itself on OK.
    VersionForm::open(this);
}
