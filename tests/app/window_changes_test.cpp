// Thousands of window changes as the program makes them: menu to worksheet
// (by button and by menu item), Regenerate, Back, each through the event
// loop. Every change builds new windows; none may leave anything behind.
#include "support/testmain.h"
#include "shell_fixture.h"

#include "app/fourth_form.h"
#include "worksheet/worksheet_form.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include <malloc.h>
#include <stdexcept>

using shelltest::ShellFixture;

namespace {

// Heap bytes in use. Unlike the resident size, this counts only what is
// still allocated, so it does not move with the allocator's or the
// machine's whims.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Keeps nothing, so the run's own bookkeeping does not grow either.
class QuietSound : public platform::SoundPlayer {
public:
    void play(const QString&, bool) override { ++count; }
    long count = 0;
};

} // namespace

class WindowChangesTest : public QObject {
    Q_OBJECT
private slots:
    // The backgrounds are painted, not given as palettes: they must still show.
    void backgroundsShowTheirColours()
    {
        ShellFixture f;
        Navigator& nav = Navigator::instance();
        nav.toMenu();
        auto* menu = qobject_cast<FourthForm*>(nav.current());
        QVERIFY(menu);
        QCOMPARE(menu->inner()->grab().toImage().pixelColor(1, 1), QColor(0xFF, 0xFF, 0xC0));
        menu->openWorksheet("b2");
        auto* sheet = qobject_cast<WorksheetForm*>(nav.current());
        QVERIFY(sheet);
        const QImage page = sheet->grab().toImage();
        // Below the header, left of the rows: blank page.
        QCOMPARE(page.pixelColor(2, page.height() - 3), QColor(Qt::white));
        nav.closeCurrent();
    }

    // A next window that cannot be made is no change: the current one stays
    // shown and the count stays.
    void unmadeWindowChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("unknown worksheet code") << 0;
        QTest::newRow("the build throws") << 1;
        QTest::newRow("the factory makes none") << 2;
        QTest::newRow("no factory") << 3;
    }
    void unmadeWindowChangesNothing()
    {
        QFETCH(int, how);
        ShellFixture f;
        Navigator& nav = Navigator::instance();
        nav.toMenu();
        QPointer<QWidget> menu = nav.current();
        QVERIFY(qobject_cast<FourthForm*>(menu));
        const int before = nav.changes();
        QSignalSpy changed(&nav, &Navigator::changed);
        switch (how) {
        case 0: nav.toWorksheet("z9"); break;
        case 1: nav.change([]() -> QWidget* { throw std::runtime_error("no window"); }); break;
        case 2: nav.change([]() -> QWidget* { return nullptr; }); break;
        default: nav.change({}); break;
        }
        ShellFixture::flushDeletes();
        QVERIFY(menu);
        QCOMPARE(nav.current(), menu.data());
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isEnabled());
        QCOMPARE(nav.changes(), before);
        QCOMPARE(changed.count(), 0);
        // And the next change that can be made is made and counted.
        nav.toWorksheet("b2");
        QVERIFY(qobject_cast<WorksheetForm*>(nav.current()));
        QCOMPARE(nav.changes(), before + 1);
        nav.closeCurrent();
    }

    // Qt's style caches the pixmaps of buttons and scroll bars under their
    // palette's key and keeps every key text for good. Windows whose buttons
    // all draw with the application's one palette reuse the cache; a palette
    // per window added to it at every change (about 4 kB a change).
    void memoryStaysFlat()
    {
        ShellFixture f;
        QuietSound sound;
        platform::services().sound = &sound;
        Navigator& nav = Navigator::instance();
        nav.toMenu();

        constexpr int kWarmUp = 26;   // every kind built once: the caches hold what it draws
        constexpr int kCycles = kWarmUp + 26 * 26;   // each cycle: worksheet, regenerated, back
        int cycle = 0;
        bool regenerated = false;
        qint64 heapAfterWarmUp = 0;
        int changesAfterWarmUp = 0;
        QSet<qint64> paletteKeys;
        QEventLoop loop;
        std::function<void()> step = [&] {
            QWidget* now = nav.current();
            // The palettes the style draws with: every widget but the labels,
            // which draw their text themselves and may carry their colour.
            for (QWidget* w : now->findChildren<QWidget*>())
                if (!qobject_cast<QLabel*>(w))
                    paletteKeys.insert(w->palette().cacheKey());
            if (auto* m = qobject_cast<FourthForm*>(now)) {
                if (cycle == kWarmUp) {
                    heapAfterWarmUp = heapInUse();
                    changesAfterWarmUp = nav.changes();
                }
                if (cycle == kCycles) {
                    loop.quit();
                    return;
                }
                const MenuEntry& e = MenuEntries()[std::size_t(cycle % 26)];
                if (cycle / 26 % 2 == 0)
                    QTest::mouseClick(m->button(QString::fromLatin1(e.button)), Qt::LeftButton);
                else
                    m->action(QString::fromLatin1(e.item))->trigger();
                regenerated = false;
            } else if (auto* s = qobject_cast<WorksheetForm*>(now)) {
                QTest::mouseClick(s->button(regenerated ? "Command4" : "Command3"), Qt::LeftButton);
                if (regenerated)
                    ++cycle;
                regenerated = !regenerated;
            }
            QTimer::singleShot(0, step);
        };
        QTimer::singleShot(0, step);
        loop.exec();
        ShellFixture::flushDeletes();

        const int changes = nav.changes() - changesAfterWarmUp;
        const qint64 grown = heapInUse() - heapAfterWarmUp;
        qInfo("%d window changes after the warm-up: heap in use grew by %lld bytes (%.1f a change); "
              "%lld palette keys drawn with",
              changes, grown, double(grown) / changes, qint64(paletteKeys.size()));
        QCOMPARE(changes, 3 * (kCycles - kWarmUp));
        QCOMPARE(paletteKeys.size(), 1);
        QVERIFY(paletteKeys.contains(QApplication::palette().cacheKey()));
        // 4 kB a change came to 8 MB here. What is left does not grow with the
        // number of changes (some 60 to 100 kB after 800, 2000 or 5000 of
        // them): Qt's own tables settling.
        QVERIFY2(grown < 512 * 1024, qPrintable(QString("heap grew by %1 bytes").arg(grown)));
        nav.closeCurrent();
    }
};

VORNIKEL_TEST_MAIN(WindowChangesTest)
#include "window_changes_test.moc"
