/*
 * Drives the font settings window as a user would, with clicks and typed text, and checks what it
 * leaves in the shared settings, the font list file, the sounds and the messages. Before each test
 * init installs service doubles, moves into an empty temporary folder and resets the settings. A
 * test then prepares files or settings, calls open(), and acts through the small helpers, which
 * find controls by object name. Many tests take a snapshot of all ten slots before an action that
 * must fail and compare it afterwards. The disk and memory helpers at the top make the failures
 * real instead of simulated.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "platform/plain_background.h"
#include "settings/font_list_file.h"
#include "settings/fontset_form.h"
#include "settings/shared_settings.h"
#include "page/twips.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names and message texts are spelled out here and not taken from the form, so a change of
// wording in the form shows up as a failure.
const QString kMincho = QString::fromUtf8("ＭＳ 明朝");
const QString kGothic = QString::fromUtf8("ＭＳ ゴシック");
const QString kPGothic = QString::fromUtf8("ＭＳ Ｐゴシック");
const QString kNoName = QString::fromUtf8("フォント名が入力されていません。");
const QString kNoFont = QString::fromUtf8("存在しないフォント名を指定しました。");
const QString kReadFailed = QString::fromUtf8("フォント名一覧を読み込めませんでした。");
const QString kSaveFailed = QString::fromUtf8("フォント名一覧を保存できませんでした。");
const QString kUnsavable = QString::fromUtf8("保存できない文字がフォント名に含まれています。");
const QString kSaveQuestion = QString::fromUtf8("フォント名を保存してもよろしいですか？");

// Left, top, width and height are each converted on their own, so the rounding applies to the size
// itself and not to the right and bottom edges.
QRect tw(int l, int t, int w, int h)
{
    return QRect(twips::toPixels(l), twips::toPixels(t), twips::toPixels(w), twips::toPixels(h));
}

// Stands in for a font test that breaks down, as opposed to one that answers no.
class ThrowingLookup : public platform::FontLookup {
public:
    bool exists(const QString&) override { throw std::runtime_error("lookup broke"); }
};

// The highest resident size this process has had, in kB.
long peakResidentKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The line reads like "VmHWM:   5120 kB". Dropping the six-character label, trimming and
    // taking the first word gives 5120.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    // A result of zero means that the figure could not be read.
    return 0;
}

// Writes beyond bytes fail with EFBIG while it lives (SIGXFSZ ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. It is ignored before the limit is set, so an
        // oversized write comes back as an error the form can handle.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved limits and lowers just the soft one. The hard limit stays as it
        // was, because a process without special rights could not raise it again.
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        // The limit goes first and the signal handler second. The other way round, a write between
        // the two could still kill the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

// A 64 kB tmpfs of the test's own, unmounted at the end.
class TinyTmpfs {
public:
    explicit TinyTmpfs(const QString& path) : path_(path)
    {
        QDir().mkpath(path);
        // Mounting needs rights the test process may not have. A failure is only recorded here, so
        // that the caller can skip its test.
        mounted_ = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TinyTmpfs()
    {
        // MNT_DETACH takes the mount out of the tree even while something still has a file or
        // directory open in it. A mount that never succeeded is left alone.
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return path_; }
    // Takes every free block with a filler file.
    bool fill()
    {
        // The file stays after the function returns and goes on holding its blocks, so the disk
        // remains full until it is unmounted.
        QFile f(path_ + "/filler");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // Unbuffered writes report what the disk really took. The loop ends at the first short or
        // failed write, which on 64 kB comes after at most sixteen blocks of 4096 bytes.
        while (f.write(block) == block.size()) {
        }
        return true;
    }

private:
    QString path_;
    bool mounted_ = false;
};

// What a user can see of one slot. The defaulted comparison lets a test check a whole list of
// slots at once.
struct SlotState {
    QString text;
    QString colour;
    bool enabled;
    bool operator==(const SlotState&) const = default;
};

} // namespace

class FontsetFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<doubles::TestServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Fontset_form> form;
    QString savedCwd;

    // Call this after files, settings and services are in place, since the form is built here.
    // Waiting for exposure makes sure the window is really on screen before clicks and visibility
    // checks.
    void open()
    {
        form = std::make_unique<Fontset_form>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QLabel* slot(int k) { return form->findChild<QLabel*>(QString("SelectFontName%1").arg(k)); }
    // Slots are numbered from 1 but the edit boxes from 0, so slot 3 belongs to Text1(2). The
    // helpers take the slot number throughout.
    QLineEdit* edit(int k) { return form->findChild<QLineEdit*>(QString("Text1(%1)").arg(k - 1)); }
    QLineEdit* nameBox() { return form->findChild<QLineEdit*>("SetupFontName"); }
    // The numbers are those of the object names: 1 sets the font, 2 cancels, 3 reads the list, 4
    // saves it and 5 adds the edited name.
    QPushButton* button(int n) { return form->findChild<QPushButton*>(QString("Command%1").arg(n)); }
    void press(int n) { QTest::mouseClick(button(n), Qt::LeftButton); }
    void clickSlot(int k) { QTest::mouseClick(slot(k), Qt::LeftButton); }
    void doubleClickSlot(int k)
    {
        // A double click starts with a click, as the mouse makes it.
        QTest::mouseClick(slot(k), Qt::LeftButton);
        QTest::mouseDClick(slot(k), Qt::LeftButton);
    }
    SlotState state(int k)
    {
        // QColor::name() gives lower-case digits, so the text is raised to match the upper-case
        // colours in the tests.
        return {slot(k)->text(), slot(k)->palette().color(QPalette::Window).name().toUpper(), slot(k)->isEnabled()};
    }
    QList<SlotState> allSlots()
    {
        QList<SlotState> all;
        for (int k = 1; k <= 10; ++k)
            all << state(k);
        return all;
    }
    QStringList captions()
    {
        QStringList c;
        for (int k = 1; k <= 10; ++k)
            c << slot(k)->text();
        return c;
    }
    // Goes the whole way a user goes, with its side effects: sounds are played, slot k ends up as
    // the chosen one, and the name box takes the slot's caption from before the edit. Tests that
    // look at sounds or the name box clear or set them after this call.
    void fillSlot(int k, const QString& name)
    {
        doubleClickSlot(k);
        edit(k)->setText(name);
        press(5);
    }
    QStringList messages(const QString& kind = "caution")
    {
        QStringList texts;
        // The double records every message with its kind, so cautions and the save question can be
        // counted apart.
        for (const auto& m : services->messages.shown)
            if (m.kind == kind)
                texts << m.text;
        return texts;
    }
    void writeFile(const QByteArray& bytes)
    {
        // A relative name, so this writes into the test's temporary folder, which is the current
        // directory.
        QFile f(fontlist::kFileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes()
    {
        QFile f(fontlist::kFileName);
        // The marker keeps a file that was never written apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

private slots:
    void init()
    {
        services = std::make_unique<doubles::TestServices>();
        services->fontLookup.names = {"IPAMincho", kMincho, kGothic, "   x"};
        dir = std::make_unique<QTemporaryDir>();
        savedCwd = QDir::currentPath();
        // The form finds its list in the current directory, so each test needs a folder of its own
        // to start without one.
        QVERIFY(QDir::setCurrent(dir->path()));
        // The user font differs from the default that cancelling sets, and the size is a fixed 18,
        // so a test can tell whether either was changed.
        SharedSettings() = SharedSettingsRecord{kGothic, 18, 0, "on"};
    }
    void cleanup()
    {
        // The form goes first, while the services it was using still exist. The process then
        // leaves the temporary folder before that is deleted.
        form.reset();
        QDir::setCurrent(savedCwd);
        dir.reset();
        services.reset();
    }

    void loadShowsUserFontAndTenEmptySlots()
    {
        writeFile("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n");   // not read on load
        open();
        QCOMPARE(services->sound.played, QStringList{"font.wav"});
        QCOMPARE(nameBox()->text(), kGothic);
        for (int k = 1; k <= 10; ++k) {
            // The pale green is the colour of a slot that is not chosen, so no slot is chosen at
            // the start.
            QCOMPARE(state(k), (SlotState{"", "#C0FFC0", true}));
            QVERIFY(!edit(k)->isVisible());
            QCOMPARE(edit(k)->text(), QString());
        }
        QVERIFY(!button(5)->isVisible());
        QCOMPARE(form->windowTitle(), QString::fromUtf8("フォントの設定"));
    }

    void silentWhenSoundIsOff()
    {
        SharedSettings().SoundSwitch = "off";
        open();
        clickSlot(1);
        press(3);
        // Building the window, a slot click and a button each play a sound when the switch is on,
        // so this covers all three.
        QVERIFY(services->sound.played.isEmpty());
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::newRow("SetupFontName") << "SetupFontName" << tw(480, 960, 2535, 330) << "";
        QTest::newRow("Command1") << "Command1" << tw(3120, 960, 1095, 375) << QString::fromUtf8("設定終了");
        QTest::newRow("Command2") << "Command2" << tw(4320, 960, 1095, 375) << QString::fromUtf8("ｷｬﾝｾﾙ");
        QTest::newRow("Frame1") << "Frame1" << tw(480, 1440, 5175, 2295) << QString::fromUtf8("フォント名一覧");
        // Slots stand in two columns of five, 360 twips apart. Slot 5 is at 360 + 4 × 360 = 1800,
        // and slot 6 starts the second column at 360 again. Text1(7) belongs to slot 8, two steps
        // down, at 1080.
        QTest::newRow("slot 1") << "SelectFontName1" << tw(240, 360, 2055, 255) << "";
        QTest::newRow("slot 5") << "SelectFontName5" << tw(240, 1800, 2055, 255) << "";
        QTest::newRow("slot 6") << "SelectFontName6" << tw(2880, 360, 2055, 255) << "";
        QTest::newRow("slot 9") << "SelectFontName9" << tw(2880, 1440, 2055, 255) << "";
        QTest::newRow("edit 0") << "Text1(0)" << tw(240, 360, 2055, 285) << "";
        QTest::newRow("edit 7") << "Text1(7)" << tw(2880, 1080, 2055, 285) << "";
        QTest::newRow("Command5") << "Command5" << tw(2400, 360, 375, 1695) << QString::fromUtf8("追　　加");
        QTest::newRow("Command3") << "Command3" << tw(1080, 3960, 1695, 375) << QString::fromUtf8("フォント名読込");
        QTest::newRow("Command4") << "Command4" << tw(3360, 3960, 1695, 375) << QString::fromUtf8("フォント名保存");
    }
    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        open();
        auto* w = form->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
        // Stays empty for labels and edit boxes, which the table lists with an empty caption.
        QString text;
        if (auto* b = qobject_cast<QPushButton*>(w))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        QCOMPARE(text, caption);
        // Still there after the window is resized.
        form->resize(form->width() + 200, form->height() + 150);
        // The places are fixed, so enlarging the window must not move or stretch a control as a
        // layout would.
        QCOMPARE(w->geometry(), place);
    }

    void windowLooks()
    {
        open();
        QCOMPARE(form->geometry(), tw(1545, 1665, 6030, 4515));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(form->maximumWidth() > form->width());   // sizable
        QCOMPARE(platform::plainBackground(form.get()).name().toUpper(), QString("#C0FFFF"));
        auto* frame = form->findChild<QGroupBox*>("Frame1");
        QCOMPARE(platform::plainBackground(frame).name().toUpper(), QString("#E0E0E0"));
        // 追加's caption stands one character a line: 追 near the top, 加 near the bottom.
        button(5)->show();
        // Looks for the first and last rows with dark pixels. Four columns at each side are
        // skipped so that the button's edges do not count as text.
        const QImage shown = button(5)->grab().toImage();
        int firstInk = -1, lastInk = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 4; x < shown.width() - 4; ++x)
                if (qGray(shown.pixel(x, y)) < 80) {
                    lastInk = y;
                    if (firstInk < 0)
                        firstInk = y;
                }
        // A caption on a single line would have its ink around the middle. The first test also
        // catches the case of no ink at all, where firstInk is still -1.
        QVERIFY(firstInk > 0 && firstInk < shown.height() / 3);
        QVERIFY(lastInk > shown.height() * 2 / 3 && lastInk < shown.height() - 4);
        auto* label = form->findChild<QLabel*>("Label1");
        QCOMPARE(label->text(), QString::fromUtf8("設定したいフォント名を入力してください。"));
        // Only the corner is compared, because the label takes its size from its text.
        QCOMPARE(label->pos(), tw(360, 360, 0, 0).topLeft());
        QVERIFY(!label->autoFillBackground());   // transparent
        QVERIFY(label->width() >= label->sizeHint().width());   // auto-sized to its text
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Label1") << "Label1" << kPGothic << 14.25 << true;
        QTest::newRow("SetupFontName") << "SetupFontName" << kPGothic << 11.25 << false;
        QTest::newRow("Command1") << "Command1" << kGothic << 11.25 << false;
        QTest::newRow("Command2") << "Command2" << kPGothic << 11.25 << false;
        QTest::newRow("Frame1") << "Frame1" << kPGothic << 12.0 << false;
        QTest::newRow("slot 10") << "SelectFontName10" << kPGothic << 9.75 << false;
        QTest::newRow("edit 9") << "Text1(9)" << kPGothic << 9.75 << false;
        QTest::newRow("Command5") << "Command5" << kPGothic << 9.75 << false;
        QTest::newRow("Command3") << "Command3" << kPGothic << 11.25 << false;
        QTest::newRow("Command4") << "Command4" << kPGothic << 11.25 << false;
    }
    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        open();
        // A QFont names the family that was asked for, so this holds whether or not that font is
        // installed.
        QFont f = form->findChild<QWidget*>(name)->font();
        QCOMPARE(f.family(), family);
        // The sizes are multiples of a quarter point, which a double holds exactly.
        QCOMPARE(f.pointSizeF(), points);
        QCOMPARE(f.bold(), bold);
    }

    void clickChoosesOneSlot()
    {
        open();
        fillSlot(2, "IPAMincho");
        fillSlot(7, kMincho);
        // Filling the slots has already played sounds, so the record is emptied before the clicks
        // that count.
        services->sound.played.clear();
        clickSlot(2);
        QCOMPARE(nameBox()->text(), QString("IPAMincho"));
        clickSlot(7);
        QCOMPARE(nameBox()->text(), kMincho);
        QCOMPARE(services->sound.played, QStringList({"click.wav", "click.wav"}));
        // Slot 2 was chosen a moment ago, so this also checks that choosing slot 7 gives slot 2
        // its plain colour back.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(state(k).colour, QString(k == 7 ? "#8080FF" : "#C0FFC0"));
    }

    void emptySlotEmptiesTheNameAndSetGivesNoNameMessage()
    {
        open();
        clickSlot(4);
        // The name box held the user font after opening. A click on an empty slot copies the empty
        // caption over it.
        QCOMPARE(nameBox()->text(), QString());
        press(1);
        QCOMPARE(messages(), QStringList{kNoName});
        QVERIFY(form->isVisible());
        // A refused name must leave the setting as it was.
        QCOMPARE(SharedSettings().UserFontName, kGothic);
    }

    void doubleClickOpensTheEditBox()
    {
        open();
        services->sound.played.clear();
        doubleClickSlot(3);
        QCOMPARE(services->sound.played, QStringList{"click.wav"});   // from the first press only
        // The form keeps the number of the slot being edited here, and the add button later puts
        // the name into that slot.
        QCOMPARE(form->SelectNumber, qint16(3));
        QVERIFY(edit(3)->isVisible());
        QVERIFY(button(5)->isVisible());
        QVERIFY(!edit(3)->hasFocus());
        for (int k = 1; k <= 10; ++k) {
            // Locking the other nine keeps the edit tied to one slot until the name is added.
            QCOMPARE(slot(k)->isEnabled(), k == 3);
            QCOMPARE(edit(k)->isVisible(), k == 3);
        }
        QCOMPARE(state(3).colour, QString("#8080FF"));   // chosen by the first press
        // Disabled slots take no clicks.
        clickSlot(5);
        QCOMPARE(state(5).colour, QString("#C0FFC0"));
        QCOMPARE(services->sound.played.size(), 1);
        // The other controls stay usable meanwhile.
        QVERIFY(nameBox()->isEnabled() && button(1)->isEnabled() && button(4)->isEnabled());
    }

    void addPutsTheEditedNameIntoTheSlot()
    {
        open();
        doubleClickSlot(3);
        // Set after the double click, because the click itself writes the slot's caption into the
        // box.
        nameBox()->setText("typed");
        for (QChar c : kGothic)   // typed, as an input method commits it
            QTest::sendKeyEvent(QTest::Click, edit(3), Qt::Key_unknown, QString(c), Qt::NoModifier);
        services->sound.played.clear();
        press(5);
        QCOMPARE(services->sound.played, QStringList{"click.wav"});
        // The slot keeps the chosen colour, so adding a name does not undo the choice made by the
        // first press.
        QCOMPARE(state(3), (SlotState{kGothic, "#8080FF", true}));
        QCOMPARE(nameBox()->text(), QString("typed"));   // left as it was
        QVERIFY(!edit(3)->isVisible());
        QVERIFY(!button(5)->isVisible());
        for (int k = 1; k <= 10; ++k)
            QVERIFY(slot(k)->isEnabled());
        // Later in the same opening the edit box still holds what was typed.
        doubleClickSlot(3);
        // Adding hides the edit box but does not clear it, so a second edit goes on from the last
        // text.
        QCOMPARE(edit(3)->text(), kGothic);
        QVERIFY(edit(3)->isVisible());
    }

    void addDropsLineBreaks()
    {
        open();
        doubleClickSlot(1);
        // Holds CR LF, a lone LF and a lone CR. With all of them gone the pieces IPA, Min and cho
        // join into one name. A break left in would make the list unsavable.
        edit(1)->setText("IPA\r\nMin\ncho\r");
        press(5);
        QCOMPARE(slot(1)->text(), QString("IPAMincho"));
    }

    void slotShowsNamesAsPlainText()
    {
        open();
        fillSlot(1, "<b>x</b>");
        // With QLabel's default of guessing the format, this name would appear as a bold x and not
        // as it was typed.
        QCOMPARE(slot(1)->textFormat(), Qt::PlainText);
    }

    void setWithExistingFontCloses()
    {
        open();
        nameBox()->setText(kMincho);
        press(1);
        QCOMPARE(SharedSettings().UserFontName, kMincho);
        QVERIFY(!form->isVisible());
        // Tells a confirmed font apart from a window that was merely closed.
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(messages().isEmpty());
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
    }

    void setWithMissingFontStaysOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not installed") << "No Such Font 123";
        // Blanks count as a name, so this row must give the message for an unknown font and not
        // the one for a missing name.
        QTest::newRow("blanks only are a name, not an empty one") << "   ";
    }
    void setWithMissingFontStaysOpen()
    {
        QFETCH(QString, name);
        open();
        // Kept so that the test can show that a refused name does not change how the box is drawn.
        const QFont before = nameBox()->font();
        nameBox()->setText(name);
        press(1);
        QCOMPARE(messages(), QStringList{kNoFont});
        QVERIFY(form->isVisible());
        QCOMPARE(nameBox()->text(), name);
        QCOMPARE(nameBox()->font(), before);
        QCOMPARE(SharedSettings().UserFontName, kGothic);
        form->close();   // the close box afterwards changes nothing either
        QCOMPARE(SharedSettings().UserFontName, kGothic);
    }

    void brokenFontTestShowsNothing()
    {
        ThrowingLookup broken;
        // Replaces the double that init installed. It is done before open(), so it holds however
        // early the form takes hold of the service.
        platform::services().fontLookup = &broken;
        open();
        nameBox()->setText(kMincho);
        press(1);
        // An exception from the lookup is neither a yes nor a no: there is no message of any kind,
        // the window stays open and the old font stays set.
        QVERIFY(services->messages.shown.empty());
        QVERIFY(form->isVisible());
        QCOMPARE(SharedSettings().UserFontName, kGothic);
    }

    void cancelSetsTheDefaultFont()
    {
        SharedSettings().UserFontName = "IPAGothic";
        open();
        fillSlot(1, "unsaved");
        services->sound.played.clear();
        press(2);
        QCOMPARE(services->sound.played, QStringList{"click.wav"});
        // Cancelling does not keep the earlier font. It sets the default, here in place of
        // IPAGothic.
        QCOMPARE(SharedSettings().UserFontName, kMincho);
        QVERIFY(!form->isVisible());
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
        QCOMPARE(fileBytes(), QByteArray("<none>"));   // slots dropped unsaved
    }

    void closeBoxChangesNothing()
    {
        open();
        nameBox()->setText(kMincho);
        services->sound.played.clear();
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
        // This is where the close box differs from the cancel button: both the typed name and the
        // default font are left out of the settings.
        QCOMPARE(SharedSettings().UserFontName, kGothic);
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
        QVERIFY(services->sound.played.isEmpty());
    }

    void runOpensModallyAndReturnsOnClose()
    {
        QString seenTitle;
        bool modal = false;
        // run() does not return until its window closes, so the click has to be queued beforehand.
        // The timer fires inside the window's own event loop and presses cancel, which lets run()
        // return.
        QTimer::singleShot(0, [&] {
            if (auto* w = QApplication::activeModalWidget()) {
                seenTitle = w->windowTitle();
                modal = w->isModal();
                QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
            }
        });
        Fontset_form::run(nullptr);
        QCOMPARE(seenTitle, QString::fromUtf8("フォントの設定"));
        QVERIFY(modal);
        // The default font, because the window was left by the cancel button.
        QCOMPARE(SharedSettings().UserFontName, kMincho);
    }

    void escapeDoesNotClose()
    {
        open();
        // QDialog closes on Escape by default, so the form has to stop that key itself.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    void readSetsCaptionsOnly()
    {
        // The first three lines give a, b, c and q with its blanks, and d to i fill the other six
        // slots. The names j and k are left over.
        writeFile("a\r\nb,c\r\n\" q \"\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\n");
        open();
        fillSlot(10, "old");
        clickSlot(4);
        doubleClickSlot(4);
        edit(4)->setText("kept");
        nameBox()->setText("typed");
        services->sound.played.clear();
        press(3);
        QCOMPARE(services->sound.played, QStringList{"click.wav"});
        // Slot 10 said old before, so reading replaces every caption and does not just fill the
        // empty ones.
        QCOMPARE(captions(), QStringList({"a", "b", "c", " q ", "d", "e", "f", "g", "h", "i"}));
        QCOMPARE(state(4).colour, QString("#8080FF"));
        QCOMPARE(slot(4)->isEnabled(), true);
        // Reading must not end the edit in progress: the other slots stay locked and the edit box
        // keeps its text.
        QCOMPARE(slot(5)->isEnabled(), false);   // still editing slot 4
        QVERIFY(edit(4)->isVisible());
        QCOMPARE(edit(4)->text(), QString("kept"));
        QCOMPARE(nameBox()->text(), QString("typed"));
        QCOMPARE(form->SelectNumber, qint16(4));
        QVERIFY(messages().isEmpty());
    }

    void failedReadChangesNoSlot_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a directory") << "directory";
        QTest::newRow("nine names") << "nine";
        QTest::newRow("empty") << "empty";
        // No file at all: none of these may hold the window up or fill memory.
        QTest::newRow("a pipe without writer") << "fifo";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("1 GB starting with ten names") << "huge";
    }
    void failedReadChangesNoSlot()
    {
        QFETCH(QString, file);
        // mkfifo and truncate take the name as bytes in the file system's encoding.
        const QByteArray name = QFile::encodeName(fontlist::kFileName);
        if (file == "directory")
            QVERIFY(QDir().mkdir(fontlist::kFileName));
        else if (file == "nine")
            writeFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
        else if (file == "empty")
            writeFile("");
        else if (file == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (file == "zero")
            QVERIFY(QFile::link("/dev/zero", fontlist::kFileName));
        else if (file == "huge") {
            // The start is a valid list, so the file has to be refused for its size and not for
            // its contents.
            writeFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
            QCOMPARE(::truncate(name.constData(), 1LL << 30), 0);   // sparse: costs no disk
        }
        open();
        fillSlot(2, "keep me");
        clickSlot(2);
        const QList<SlotState> before = allSlots();
        // The peak never falls, so it is read just before the button is pressed. The difference
        // then belongs to the read alone.
        const long peakBefore = peakResidentKb();
        QElapsedTimer clock;
        clock.start();
        press(3);
        // A plain open of a pipe waits for a writer, and /dev/zero never comes to an end. The time
        // limit catches a read that is slow but does finish.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString("took %1 ms").arg(clock.elapsed())));
        // Reading the 1 GB file whole cost gigabytes; a bounded read costs
        // at most a font list's largest size.
        const long grown = peakResidentKb() - peakBefore;
        // The bound is 16 MB, far below the 1 GB file but with room for the memory the message and
        // the drawing need.
        QVERIFY2(grown < 16 * 1024, qPrintable(QString("peak memory grew by %1 kB").arg(grown)));
        QCOMPARE(messages(), QStringList{kReadFailed});
        // The list must be complete before the first caption changes, or a file with nine names
        // would leave the slots half replaced.
        QCOMPARE(allSlots(), before);
        QCOMPARE(nameBox()->text(), QString("keep me"));
        QCOMPARE(SharedSettings().UserFontName, kGothic);
    }

    void saveAsksAndWritesExactBytes()
    {
        open();
        fillSlot(1, kMincho);
        // The blank at the end must reach the file, as the bytes below show.
        fillSlot(2, "IPAGothic ");
        fillSlot(3, kGothic);
        services->sound.played.clear();
        press(4);
        QCOMPARE(services->sound.played, QStringList{"click.wav"});
        QCOMPARE(messages("question"), QStringList{kSaveQuestion});
        QCOMPARE(fileBytes().toHex(' '),
                 QByteArray("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9\r\n"
                            "IPAGothic \r\n"
                            "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
                            "\r\n\r\n\r\n\r\n\r\n\r\n\r\n").toHex(' '));
        // Reading that file back in a new opening gives the same ten slots.
        const QStringList saved = captions();
        // A new form starts with ten empty slots, so the captions compared below can only come
        // from the file.
        form.reset();
        open();
        press(3);
        QCOMPARE(captions(), saved);
    }

    void saveAnsweredNoLeavesTheFile()
    {
        writeFile("old");
        // The double answers the save question with no.
        services->messages.answerYes = false;
        open();
        fillSlot(1, "new");
        press(4);
        QCOMPARE(messages("question"), QStringList{kSaveQuestion});
        QCOMPARE(fileBytes(), QByteArray("old"));
    }

    void nameWithCommaReadsBackAsTwo()
    {
        open();
        fillSlot(1, "a,b");
        fillSlot(2, "c");
        fillSlot(10, "last");
        press(4);
        press(3);
        // The file has the lines a,b and c, seven empty ones and last. The comma makes eleven
        // fields, so the names move down by one and last drops out.
        QCOMPARE(captions(), QStringList({"a", "b", "c", "", "", "", "", "", "", ""}));
    }

    void unsavableNameIsRefused()
    {
        writeFile("old");
        open();
        fillSlot(5, QString::fromUtf8("한글"));
        const QList<SlotState> before = allSlots();
        press(4);
        QCOMPARE(messages(), QStringList{kUnsavable});
        QCOMPARE(fileBytes(), QByteArray("old"));
        // A refused save must leave the slots alone, so that the user can correct the one name and
        // try again.
        QCOMPARE(allSlots(), before);
    }

    // Root ignores permissions, so the file cannot be written because a
    // directory stands where it should be.
    void unwritableFileKeepsSlots()
    {
        QVERIFY(QDir().mkdir(fontlist::kFileName));
        open();
        fillSlot(1, "a");
        const QList<SlotState> before = allSlots();
        press(4);
        // The caution for a failed write differs from the one for an unsavable name, as the user
        // has to do something else about it.
        QCOMPARE(messages(), QStringList{kSaveFailed});
        QVERIFY(QFileInfo(fontlist::kFileName).isDir());
        QCOMPARE(allSlots(), before);
    }

    // A full disk: the write of the new list fails part way. Made two ways:
    // a file size limit on this process (always possible), and a real tiny
    // tmpfs filled to the last block (needs the right to mount).
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("file size limit") << "limit";
        QTest::newRow("full tmpfs") << "tmpfs";
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, how);
        std::unique_ptr<TinyTmpfs> fs;
        if (how == "tmpfs") {
            fs = std::make_unique<TinyTmpfs>(dir->filePath("disk"));
            if (!fs->mounted())
                QSKIP("cannot mount a tmpfs here");
            // The form saves into the current directory, so entering the small disk is enough to
            // send the list there.
            QVERIFY(QDir::setCurrent(fs->path()));
        }
        const QByteArray old = "old 1\r\nold 2\r\n";
        // Written before the disk is filled, since there would be no room for it afterwards.
        writeFile(old);
        if (fs)
            QVERIFY(fs->fill());
        open();
        // Ten names of 200 letters with their line ends make 2020 bytes, well over the limit of
        // 100 used below.
        for (int k = 1; k <= 10; ++k)
            fillSlot(k, QString(200, QChar('a' + k)));
        const QList<SlotState> before = allSlots();
        {
            // The limit covers the whole process, the test's own output included, so it lives only
            // as long as this one save.
            std::unique_ptr<FileSizeLimit> limit;
            if (how == "limit")
                limit = std::make_unique<FileSizeLimit>(100);
            press(4);
        }
        QCOMPARE(messages(), QStringList{kSaveFailed});
        // The old list must survive whole, so the new one may not be written over it before it is
        // known to fit.
        QCOMPARE(fileBytes(), old);
        // No temporary left beside it.
        const QStringList files = fs ? QStringList{"filler", fontlist::kFileName} : QStringList{fontlist::kFileName};
        QCOMPARE(QDir().entryList(QDir::Files, QDir::Name), files);
        QCOMPARE(allSlots(), before);
        // Leaves the small disk before fs unmounts it at the end of the function.
        QDir::setCurrent(dir->path());
    }

    // Set VORNIKEL_GRAB to a file name stem to get pictures of the window.
    void lookAtIt()
    {
        open();
        fillSlot(1, kMincho);
        fillSlot(6, "IPAGothic");
        // Both the tag and the ampersand would look different if the label did not take the text
        // literally.
        fillSlot(2, "<b>x</b> & y");
        clickSlot(1);
        // Empty when the variable is not set. The window is then still drawn and checked, but no
        // picture is saved.
        const QString stem = qEnvironmentVariable("VORNIKEL_GRAB");
        QImage chosen = form->grab().toImage();
        QVERIFY(!chosen.isNull());
        // Samples three pixels in from the slot's lower right corner, clear of the short name. The
        // factor is needed because a grabbed picture is measured in device pixels: at a ratio of
        // 2, the point (100, 20) is found at (200, 40).
        const QPoint slot1 = slot(1)->mapTo(form.get(), QPoint(slot(1)->width() - 3, slot(1)->height() - 3)) * chosen.devicePixelRatio();
        QCOMPARE(chosen.pixelColor(slot1).name().toUpper(), QString("#8080FF"));
        doubleClickSlot(6);
        QImage editing = form->grab().toImage();
        if (!stem.isEmpty()) {
            QVERIFY(chosen.save(stem + "-chosen.png"));
            QVERIFY(editing.save(stem + "-editing.png"));
        }
    }
};

VORNIKEL_TEST_MAIN(FontsetFormTest)
#include "fontset_form_test.moc"
