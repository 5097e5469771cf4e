// Start-up and end: the single-copy check before anything else, the splash's
// defaults and opening sound, its timer to the menu and its close box, the
// end window and its timer, the version window.
#include "support/testmain.h"
#include "shell_fixture.h"

#include "app/artwork.h"
#include "app/end_form.h"
#include "app/fourth_form.h"
#include "app/main_form.h"
#include "app/version_form.h"
#include "page/page_label.h"
#include "platform/plain_background.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using shelltest::ShellFixture;

namespace {

// Notes what had already happened when the program asked for the lock.
class WatchingLock : public platform::InstanceLock {
public:
    // The fixture is kept by reference, so a test declares its ShellFixture before the lock.
    explicit WatchingLock(ShellFixture& f) : f_(f) {}
    // Takes its counts at the moment of the call and only then answers, so a test can compare them
    // after start() has returned. The answer is whatever the test put in free: true plays the
    // first copy, false a second one.
    bool acquire() override
    {
        ++calls;
        soundsBefore = f_.sound.played.size();
        // visibleWindows() delivers pending deferred deletes first, so a window that is closed and
        // waiting for deletion is not counted.
        windowsBefore = ShellFixture::visibleWindows().size();
        // findChildren() searches the whole tree below an object. Timers under the application
        // object are counted here, those under each top-level widget are added in the loop; a
        // timer without a parent would not show up.
        timersBefore = QCoreApplication::instance()->findChildren<QTimer*>().size();
        for (QWidget* w : QApplication::topLevelWidgets())
            timersBefore += w->findChildren<QTimer*>().size();
        switchBefore = SharedSettings().SoundSwitch;
        return free;
    }
    bool free = true;
    int calls = 0;
    // No count can be -1, so a comparison with 0 also fails when acquire() was never called.
    qsizetype soundsBefore = -1, windowsBefore = -1, timersBefore = -1;
    QString switchBefore;

private:
    ShellFixture& f_;
};

// Notes the settings at the moment the opening sound is asked for.
class SettingsAtSound : public platform::SoundPlayer {
public:
    // Joins the three settings into one string per sound, such as "on|old|7", so a single
    // comparison shows which of them had been set by then and which had not.
    void play(const QString& file, bool) override
    {
        played << file;
        atPlay << SharedSettings().SoundSwitch + "|" + SharedSettings().UserFontName + "|"
                + QString::number(SharedSettings().UserFontSize);
    }
    QStringList played, atPlay;
};

// Null when there is no current window or when it is of another kind, so callers can test the
// pointer to learn whether the splash is up.
MainForm* splash()
{
    return qobject_cast<MainForm*>(Navigator::instance().current());
}

} // namespace

// Settings, services and the Navigator are shared by the whole process. Each test therefore builds
// its own ShellFixture first, whose constructor sets the starting state and whose destructor
// closes the windows and puts the current directory back.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstCopyChecksTheLockFirstThenSetsDefaultsAroundTheOpeningSound()
    {
        ShellFixture f;
        WatchingLock lock(f);
        SettingsAtSound sound;
        platform::services().instanceLock = &lock;
        // Has to follow the fixture, whose constructor installs its own player; from here the
        // opening sound goes to this one.
        platform::services().sound = &sound;
        SharedSettings().SoundSwitch = "off";   // whatever it was, the splash turns sound on
        // Both values differ from the defaults expected below (18 and the Mincho font), so the
        // snapshot taken at the sound can tell "not set yet" from "already set".
        SharedSettings().UserFontName = "old";
        SharedSettings().UserFontSize = 7;

        QVERIFY(application::start());
        QCOMPARE(lock.calls, 1);
        QCOMPARE(lock.soundsBefore, 0);
        QCOMPARE(lock.windowsBefore, 0);
        QCOMPARE(lock.timersBefore, 0);
        QCOMPARE(lock.switchBefore, QString("off"));

        // SoundSwitch before the sound, the font fields after it.
        QCOMPARE(sound.played, QStringList{"opening.wav"});
        QCOMPARE(sound.atPlay, QStringList{"on|old|7"});
        QCOMPARE(SharedSettings().SoundSwitch, QString("on"));
        QCOMPARE(SharedSettings().UserFontName, QString("ＭＳ 明朝"));
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));

        MainForm* s = splash();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->objectName(), QString("Main_form"));
        QCOMPARE(s->windowTitle(), QString("ヴォルネア"));
        // The timer only has to be running with its interval of 4000 ms; this test ends without
        // waiting for it.
        QVERIFY(s->timer1()->isActive());
        QCOMPARE(s->timer1()->interval(), 4000);
        QCOMPARE(f.ends, 0);
        QVERIFY(f.services.messages.shown.empty());
    }

    void secondCopyShowsOnlyTheWarningAndEnds()
    {
        ShellFixture f;
        WatchingLock lock(f);
        // Set before start(), since acquire() reads it during that call.
        lock.free = false;
        platform::services().instanceLock = &lock;
        // Neither value is what a normal start leaves behind ("on" and 18), so finding both
        // unchanged at the end shows that the splash's defaults were not applied.
        SharedSettings().SoundSwitch = "off";
        SharedSettings().UserFontSize = 7;

        QVERIFY(!application::start());
        QCOMPARE(f.services.messages.shown.size(), size_t(1));
        QCOMPARE(f.services.messages.shown[0].kind, QString("warning"));
        QCOMPARE(f.services.messages.shown[0].text, QString("ヴォルニは複数起動できません。"));
        // The fixture's end hook counts the end instead of leaving the process, which is why the
        // test can go on and look at the state afterwards.
        QCOMPARE(f.ends, 1);
        QVERIFY(program::ended());
        QCOMPARE(f.sound.played, QStringList{});
        QCOMPARE(Navigator::instance().current(), nullptr);
        QVERIFY(ShellFixture::visibleWindows().isEmpty());
        QCOMPARE(SharedSettings().SoundSwitch, QString("off"));   // nothing of the load ran
        QCOMPARE(SharedSettings().UserFontSize, qint16(7));
    }

    void splashTimerOpensTheMenu()
    {
        ShellFixture f;
        // Noted before start(), because the change to the menu moves the current directory to the
        // program's.
        QDir launchDir(QDir::currentPath());
        QVERIFY(application::start());
        // A QPointer turns null when its window is deleted, so it may still be asked about after
        // the splash has gone.
        QPointer<MainForm> s = splash();
        ShellFixture::shoot(s, "Main_form");
        // Calls the timer's handler directly, which spares the test the four seconds of waiting.
        s->Timer1_Timer();

        QCOMPARE(ShellFixture::currentName(), QString("Fourth_form"));
        // The splash may still be waiting for its deferred delete here, so hidden is enough. The
        // visibleWindows() call in the next check delivers that delete, and after it the pointer
        // must be null.
        QVERIFY(s.isNull() || !s->isVisible());
        QCOMPARE(ShellFixture::visibleWindows(), QList<QWidget*>{Navigator::instance().current()});
        QVERIFY(s.isNull());
        // Both sounds from the directory current at launch; then the program's directory.
        QCOMPARE(f.sound.played, (QStringList{"opening.wav", "fourth.wav"}));
        QCOMPARE(f.sound.dirs, (QStringList{launchDir.path(), launchDir.path()}));
        // The current directory is reported with symbolic links resolved, so the temporary
        // folder's path is resolved too before the two are compared.
        QCOMPARE(QDir::currentPath(), QDir(f.programDir.path()).canonicalPath());
        QCOMPARE(f.ends, 0);
    }

    void splashTimerRunsByItself()
    {
        ShellFixture f;
        QVERIFY(application::start());
        // start(20) restarts the running timer with the new interval; QTRY_COMPARE then keeps the
        // event loop going until the menu is current.
        splash()->timer1()->start(20);   // the same timer, sooner
        QTRY_COMPARE(ShellFixture::currentName(), QString("Fourth_form"));
        QCOMPARE(f.ends, 0);
    }

    void splashCloseBoxEndsTheProgramWithoutMenu()
    {
        ShellFixture f;
        QVERIFY(application::start());
        MainForm* s = splash();
        QVERIFY(s->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(s->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(s->close());
        QCOMPARE(f.ends, 1);
        QCOMPARE(Navigator::instance().current(), nullptr);
        // Lets the event loop run briefly, so that anything still queued could show a window
        // before the check that there is none.
        QTest::qWait(50);
        QVERIFY(ShellFixture::visibleWindows().isEmpty());
        QCOMPARE(f.sound.played, QStringList{"opening.wav"});
    }

    void splashAndVersionShowTheSameArt()
    {
        ShellFixture f;
        QVERIFY(application::start());
        MainForm* s = splash();
        QCOMPARE(s->inner()->size(), QSize(521, 351));
        // Measured on the inner page in screen coordinates, so the window's frame and title bar do
        // not count.
        QCOMPARE(s->inner()->mapToGlobal(QPoint(0, 0)), QPoint(64, 90));
        QCOMPARE(platform::plainBackground(s->inner()), QColor(0x00, 0xFF, 0xFF));
        QVERIFY(!s->windowIcon().isNull());

        // The version window is opened from the menu, so the splash has to hand over first. The
        // menu is its parent, which is why findChild() on the menu finds it.
        s->Timer1_Timer();
        auto* menu = qobject_cast<FourthForm*>(Navigator::instance().current());
        menu->action("mnuHelpVersion")->trigger();
        auto* v = menu->findChild<VersionForm*>();
        QVERIFY(v);
        auto* image1 = v->inner()->findChild<QLabel*>("Image1");
        auto* image2 = v->inner()->findChild<QLabel*>("Image2");
        QVERIFY(image1 && image2);
        QCOMPARE(image1->geometry(), QRect(16, 16, 485, 110));
        QCOMPARE(image2->geometry(), QRect(328, 144, 172, 190));
        // The images have exactly the size of their labels above, 485 by 110 and 172 by 190, so
        // they are shown pixel for pixel without scaling.
        QCOMPARE(artwork::banner().size(), QSize(485, 110));
        QCOMPARE(artwork::banner().depth(), 8);
        QCOMPARE(artwork::picture().size(), QSize(172, 190));
        QCOMPARE(artwork::picture().depth(), 24);

        auto* edition = v->inner()->findChild<PageLabel*>("Label2(1)");
        auto* shadow = v->inner()->findChild<PageLabel*>("Label2(0)");
        QCOMPARE(edition->text(), QString("ソラミネ"));
        QCOMPARE(shadow->text(), QString("ソラミネ"));
        QCOMPARE(edition->geometry(), QRect(72, 179, 169, 41));
        // The shadow has the same text, set off by 6 pixels to the right (78 - 72) and 4 down (183
        // - 179).
        QCOMPARE(shadow->geometry().topLeft(), QPoint(78, 183));
        QCOMPARE(edition->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0xC0));
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xFF));
        QVERIFY(edition->font().italic());
        QCOMPARE(edition->fontSize(), 27.75);
        // The shadow lies behind the edition label.
        const QObjectList order = v->inner()->children();
        // Qt paints sibling widgets in the order of children(), later ones on top, so the shadow
        // must come first or it would cover the edition text.
        QVERIFY(order.indexOf(shadow) < order.indexOf(edition));
    }

    void versionWindowIsModalOverTheMenuAndClosesOnlyByOk()
    {
        ShellFixture f;
        Navigator::instance().toMenu();
        auto* menu = qobject_cast<FourthForm*>(Navigator::instance().current());
        // Drops what the menu played on opening, so that the list holds only sounds made from here
        // on.
        f.sound.played.clear();
        // trigger() returns while the window is still open, so the test can go on working with it;
        // a window run in a blocking loop of its own would hold the test here.
        menu->action("mnuHelpVersion")->trigger();
        auto* v = menu->findChild<VersionForm*>();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->objectName(), QString("Version_form"));
        QCOMPARE(v->windowTitle(), QString("ﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(v->inner()->mapToGlobal(QPoint(0, 0)), QPoint(64, 90));
        QCOMPARE(v->inner()->size(), QSize(521, 351));
        QVERIFY(!(v->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(v->isModal());
        // isModal() only reads the window's property; this asks Qt which window is really blocking
        // the others.
        QCOMPARE(QGuiApplication::modalWindow(), v->windowHandle());
        ShellFixture::shoot(v, "Version_form");

        auto* ok = v->inner()->findChild<QPushButton*>("Command1");
        QCOMPARE(ok->text(), QString("O  K"));
        QCOMPARE(ok->geometry(), QRect(112, 296, 97, 25));
        QCOMPARE(ok->font().family(), QString("ＭＳ 明朝"));
        QCOMPARE(ok->font().pointSizeF(), 15.75);

        // close() returns false when the window refuses. Escape goes to the window and also to the
        // button, since a key the button leaves unhandled passes up to its parent.
        QVERIFY(!v->close());
        QTest::keyClick(v, Qt::Key_Escape);
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(v->isVisible());
        QPointer<VersionForm> guard(v);
        QTest::mouseClick(ok, Qt::LeftButton);
        // A deferred delete would still be pending after the click, so it is delivered before the
        // guard is read. From here on v and ok must not be used.
        ShellFixture::flushDeletes();
        QVERIFY(guard.isNull());
        // The menu takes over again, neither closed nor loaded anew; nothing sounded.
        QCOMPARE(Navigator::instance().current(), menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
        QCOMPARE(f.sound.played, QStringList{});
    }

    void endWindowThanksTakesNoInputAndEndsTheProgramAfterItsTimer()
    {
        ShellFixture f;
        Navigator::instance().toMenu();
        auto* menu = qobject_cast<FourthForm*>(Navigator::instance().current());
        f.sound.played.clear();
        menu->action("mnuFileEnd")->trigger();

        auto* e = qobject_cast<EndForm*>(Navigator::instance().current());
        QVERIFY(e);
        QCOMPARE(ShellFixture::visibleWindows(), QList<QWidget*>{e});
        QCOMPARE(f.sound.played, QStringList{"end.wav"});
        QCOMPARE(e->windowTitle(), QString("終　了"));
        QCOMPARE(e->windowType(), Qt::Tool);   // kept out of the task bar
        QVERIFY(!(e->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(e->inner()->mapToGlobal(QPoint(0, 0)), QPoint(111, 193));
        QCOMPARE(e->inner()->size(), QSize(443, 92));
        QCOMPARE(platform::plainBackground(e->inner()), QColor(0xC0, 0xFF, 0xFF));
        auto* thanks = e->inner()->findChild<PageLabel*>("Label1");
        QCOMPARE(thanks->text(), QString("ご利用ありがとうございました。"));
        QCOMPARE(thanks->geometry().topLeft(), QPoint(24, 32));
        QCOMPARE(thanks->fontSize(), 20.25);
        ShellFixture::shoot(e, "End_form");

        // Neither a close request nor a key may end the program: the window stays visible and the
        // end count stays 0 until the timer's handler runs.
        QVERIFY(!e->close());
        QTest::keyClick(e, Qt::Key_Escape);
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(e->isVisible());
        QCOMPARE(f.ends, 0);

        QVERIFY(e->timer1()->isActive());
        QCOMPARE(e->timer1()->interval(), 4000);
        e->Timer1_Timer();
        QCOMPARE(f.ends, 1);
        QVERIFY(ShellFixture::visibleWindows().isEmpty());
        QCOMPARE(f.sound.played, QStringList{"end.wav"});
    }

    void endWindowTimerRunsByItselfAndIsSilentWithSoundOff()
    {
        ShellFixture f;
        SharedSettings().SoundSwitch = "off";
        // Goes straight to the end window without a menu before it, so there is no earlier sound
        // to clear.
        Navigator::instance().toEnd();
        auto* e = qobject_cast<EndForm*>(Navigator::instance().current());
        QVERIFY(e);
        e->timer1()->start(20);
        QTRY_COMPARE(f.ends, 1);
        QVERIFY(ShellFixture::visibleWindows().isEmpty());
        // The double notes each play() call, so an empty list means that the player was not even
        // asked.
        QCOMPARE(f.sound.played, QStringList{});
    }
};

VORNIKEL_TEST_MAIN(StartupTest)
#include "startup_test.moc"
