// The worksheets' Font button: what it stores, what it restyles, and what a
// later load and print make of the stored choice.
#include "support/doubles.h"
#include "support/modal.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "platform/qt_font_dialog.h"
#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QFontDialog>
#include <QPushButton>
#include <memory>

// The row arrays that the Font button restyles, kind by kind.
QStringList restyledArrays(const QString& code)
{
    // Kinds are listed only where their arrays differ from the default at the end. a1 lists Q
    // alone because its answers keep the font of the load, and g2 has no ans entry.
    static const QHash<QString, QStringList> table = {
        {"a1", {"Q"}},
        {"a2", {"LQ", "kurai", "batu", "RQ", "ans"}},
        {"b1", {"LQ", "waru", "RQ", "ans"}},
        {"c1", {"Q", "ans"}},
        {"c2", {"LQ", "waru", "RQ", "ans"}},
        {"d1", {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "ans"}},
        {"d2", {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "enzan3", "OQ", "Rkakko", "ans"}},
        {"f1", {"Q", "Unit", "Lkakko", "ChgUnit", "Rkakko", "ans"}},
        {"g1", {"bunsi", "bunbo", "ansbunsi", "ansbunbo", "ans"}},
        {"g2", {"bunsi", "bunbo", "ansbunsi", "ansbunbo"}},
        {"g3", {"bunsi", "bunbo", "ansbunsi", "ansbunbo", "ans"}},
        {"g4", {"bunsi", "bunbo", "ansbunsi", "ansbunbo", "ans"}},
        {"g5", {"bunsi", "bunbo", "ansbunsi", "ansbunbo", "ans"}},
    };
    // A code without an entry gets this default, so a new kind with other arrays needs its own
    // line above.
    return table.value(code, {"LQ", "batu", "RQ", "ans"});
}

// Most tests give the font dialog double an answer, open a worksheet and press its Font button by
// a real click or by fontClick(). Load and button size the labels differently: with 20 stored, b2
// loads its instruction line at 22, while choosing 20 with the button sets it to 20.
class FontButtonTest : public QObject {
    Q_OBJECT
private slots:
    // These tests write a font name and size into the shared settings, which would otherwise carry
    // over into the next test or data row.
    void init()
    {
        testsupport::resetSettings();
    }

    void storesTheChosenSize_data()
    {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<int>("stored");
        // Halves go to the even neighbour: 10.5 becomes 10 and 12.5 becomes 12, while 11.5 becomes
        // 12 and 13.5 becomes 14.
        QTest::newRow("10.5") << 10.5 << 10;
        QTest::newRow("11.5") << 11.5 << 12;
        QTest::newRow("12.5") << 12.5 << 12;
        QTest::newRow("13.5") << 13.5 << 14;
        QTest::newRow("12.4") << 12.4 << 12;
        QTest::newRow("20") << 20.0 << 20;
    }

    void storesTheChosenSize()
    {
        QFETCH(double, chosen);
        QFETCH(int, stored);
        doubles::TestServices t;
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", chosen};
        auto f = testsupport::openWorksheet("b2");
        // A real click rather than fontClick(), so the button's connection is tested too.
        QTest::mouseClick(f->button("Command6"), Qt::LeftButton);
        QCOMPARE(SharedSettings().UserFontName, QString("IPAGothic"));
        QCOMPARE(SharedSettings().UserFontSize, qint16(stored));
        // The label takes the rounded size that was stored, not the 10.5 that was chosen.
        QCOMPARE(f->at("mondai1")->fontSize(), double(stored));
        QCOMPARE(f->at("mondai1")->font().family(), QString("IPAGothic"));
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
    }

    void cancelAndFailuresChangeNothing()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("g3");
        f->fontClick();   // the double cancels
        QCOMPARE(SharedSettings().UserFontName, QString("ＭＳ 明朝"));
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
        QCOMPARE(t.sound.played, QStringList{"click.wav"});   // g3's Font button clicks too

        // The double now throws from choose(). The exception must not leave fontClick(), and
        // neither the settings nor the labels may change.
        t.fontDialog.fail = true;
        f->fontClick();
        QCOMPARE(SharedSettings().UserFontName, QString("ＭＳ 明朝"));
        QCOMPARE(f->at("mondai1")->fontSize(), 18.0);

        // A size in pixels cannot be read: the name is stored, the size kept,
        // nothing restyled.
        t.fontDialog.fail = false;
        // QFont reports a point size of -1 when its size was set in pixels.
        t.fontDialog.next = platform::ChosenFont{"IPAPGothic", -1};
        f->fontClick();
        QCOMPARE(SharedSettings().UserFontName, QString("IPAPGothic"));
        QCOMPARE(SharedSettings().UserFontSize, qint16(18));
        // Settings and window now disagree on purpose: the new name is stored, but the open sheet
        // still shows the old one.
        QCOMPARE(f->at("mondai1")->font().family(), QString("ＭＳ 明朝"));
        // Neither the cancel, the exception nor the unreadable size may bring up a message box.
        QVERIFY(t.messages.shown.empty());
    }

    // The instruction lines after the load at size 20 (every line of the
    // kind), and after the Font button's choice of 20.
    void instructionLinesAfterLoadAndButton_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("afterLoad");
        QTest::addColumn<int>("afterButton");
        struct Sizes {
            const char* code;
            int lines, afterLoad, afterButton;
        };
        // With 20 stored, 22 means the load adds 2, 16 that c1 takes off 4, and 17 that h3 takes
        // off 3. After the button only c1 still shifts the size. This table is kept by hand, so a
        // new kind needs a line here.
        const Sizes kinds[] = {
            {"a1", 2, 20, 20}, {"a2", 1, 22, 20}, {"a3", 1, 22, 20}, {"b1", 2, 22, 20}, {"b2", 1, 22, 20},
            {"b3", 1, 22, 20}, {"b4", 1, 22, 20}, {"b5", 1, 22, 20}, {"b6", 1, 22, 20}, {"c1", 3, 16, 16},
            {"c2", 2, 22, 20}, {"d1", 2, 20, 20}, {"d2", 1, 20, 20}, {"e1", 1, 22, 20}, {"e2", 1, 22, 20},
            {"e3", 1, 22, 20}, {"h1", 1, 22, 20}, {"h2", 1, 22, 20}, {"h3", 2, 17, 20}, {"h4", 1, 22, 20},
            {"f1", 1, 20, 20}, {"g1", 1, 20, 20}, {"g2", 1, 20, 20}, {"g3", 1, 20, 20}, {"g4", 1, 20, 20},
            {"g5", 1, 20, 20},
        };
        for (const Sizes& k : kinds)
            QTest::newRow(k.code) << QString(k.code) << k.lines << k.afterLoad << k.afterButton;
    }

    void instructionLinesAfterLoadAndButton()
    {
        QFETCH(QString, code);
        QFETCH(int, lines);
        QFETCH(int, afterLoad);
        QFETCH(int, afterButton);
        doubles::TestServices t;
        // Must come before the form opens, since the load takes its sizes from the settings.
        SharedSettings().UserFontSize = 20;
        auto f = testsupport::openWorksheet(code);
        QVERIFY(f);
        // Asks for one line beyond the count, so an extra instruction line in a kind fails the
        // test as well as a missing one.
        QVERIFY(!f->label(QString("mondai%1").arg(lines + 1)));
        for (int k = 1; k <= lines; ++k) {
            PageLabel* m = f->label(QString("mondai%1").arg(k));
            QVERIFY2(m, qPrintable(QString("no mondai%1").arg(k)));
            QCOMPARE(m->fontSize(), double(afterLoad));
        }
        // The size equals the stored one, so a change from 22 to 20 shows that the button leaves
        // out the offset of the load.
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 20};
        f->fontClick();
        QCOMPARE(f->at("mondai1")->fontSize(), double(afterButton));
        QCOMPARE(f->at("mondai1")->font().family(), QString("IPAGothic"));
        for (int k = 2; k <= lines; ++k) {
            PageLabel* m = f->at(QString("mondai%1").arg(k));
            if (code == "h3") {   // h3's second line is left alone
                QCOMPARE(m->fontSize(), double(afterLoad));
                QCOMPARE(m->font().family(), QString("ＭＳ 明朝"));
            } else {
                QCOMPARE(m->fontSize(), double(afterButton));
                QCOMPARE(m->font().family(), QString("IPAGothic"));
            }
        }
        // The title and sname keep their sizes through both the load and the button.
        QCOMPARE(f->at("midasi")->fontSize(), 26.0);
        QCOMPARE(f->at("sname")->fontSize(), 13.0);
    }

    // Every row label of the restyle table: its size after the load, and the
    // chosen name and size after the button; brackets never change.
    void rowLabelsAfterLoadAndButton_data()
    {
        QTest::addColumn<QString>("code");
        // The codes come from the registry, so a new kind is tested here without being listed.
        for (const QString& code : WorksheetCodes())
            QTest::newRow(code.toLatin1()) << code;
    }

    void rowLabelsAfterLoadAndButton()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        SharedSettings().UserFontSize = 20;
        auto f = testsupport::openWorksheet(code);
        const QStringList arrays = restyledArrays(code);
        // Looks for the first and last label of each array beforehand, so a wrong table entry is
        // reported with the array's name.
        for (const QString& a : arrays)
            QVERIFY2(f->label(a, 0) && f->label(a, 9), qPrintable("no row labels " + a));
        QVERIFY(f->label("kakko", 3));
        // The load makes a1's rows 14, those of d1 and d2 18, and the other kinds' rows 20.
        const int loadOffset = code == "a1" ? -6 : (code == "d1" || code == "d2") ? -2 : 0;
        const QString loadFamily = f->at("mondai1")->fontName();
        for (const QString& a : arrays)
            for (int i = 0; i < 10; ++i) {
                PageLabel* l = f->at(a, i);
                QCOMPARE(l->fontSize(), double(20 + loadOffset));
                QCOMPARE(l->font().family(), loadFamily);
            }
        // Noted before the button is pressed; the brackets are compared with these values
        // afterwards.
        const double bracketSize = f->at("kakko", 3)->fontSize();
        const QString bracketFamily = f->at("kakko", 3)->font().family();

        // 16 differs from the three load sizes 14, 18 and 20, so a label the button missed cannot
        // pass by chance.
        t.fontDialog.next = platform::ChosenFont{"IPAPGothic", 16};
        f->fontClick();
        for (const QString& a : arrays)
            for (int i = 0; i < 10; ++i) {
                PageLabel* l = f->at(a, i);
                // The load offsets do not apply here: a1's rows also get the plain 16.
                QCOMPARE(l->fontSize(), 16.0);
                QCOMPARE(l->font().family(), QString("IPAPGothic"));
            }
        QCOMPARE(f->at("kakko", 3)->fontSize(), bracketSize);
        QCOMPARE(f->at("kakko", 3)->font().family(), bracketFamily);
        if (code == "a1") {   // a1's answers keep the load's font
            // Still 20 - 6 from the load.
            QCOMPARE(f->at("ans", 0)->fontSize(), 14.0);
            QCOMPARE(f->at("ans", 0)->font().family(), loadFamily);
        }
    }

    void smallSizesStayAtOnePoint()
    {
        doubles::TestServices t;
        t.fontDialog.next = platform::ChosenFont{"IPAMincho", 3};
        auto f = testsupport::openWorksheet("c1");
        f->fontClick();
        // The choice is stored as it is; only the size shown on a label is raised to 1.
        QCOMPARE(SharedSettings().UserFontSize, qint16(3));
        // c1 takes off 4, so 3 would give -1.
        QCOMPARE(f->at("mondai1")->fontSize(), 1.0);
        // h3 covers the load's path to the same limit: 3 - 3 would give 0.
        auto again = testsupport::openWorksheet("h3");
        QCOMPARE(again->at("mondai1")->fontSize(), 1.0);
    }

    void laterLoadAndPrintUseTheChoice()
    {
        doubles::TestServices t;
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 20};
        auto f = testsupport::openWorksheet("b2");
        f->fontClick();
        QCOMPARE(f->at("mondai1")->fontSize(), 20.0);
        // A second window of the same kind shows what the load makes of the choice: 20 + 2, where
        // the button set the first window to 20.
        auto fresh = testsupport::openWorksheet("b2");
        QCOMPARE(fresh->at("mondai1")->fontSize(), 22.0);
        QCOMPARE(fresh->at("mondai1")->font().family(), QString("IPAGothic"));
        PrintPage page;
        // The first window is printed, whose line stands at 20 on screen. The print still comes
        // out at 22, so it follows the stored size with the load's offset, not the label.
        f->printSheet(page);
        QCOMPARE(testsupport::printedAt(page, 10, 30).fontName, QString("IPAGothic"));
        QCOMPARE(testsupport::printedAt(page, 10, 30).fontSize, 22.0);
    }

    // The real dialog opens on the worksheet's current font (the family the
    // stored name really shows, at the stored size); OK without a change
    // stores that and restyles at the current size.
    void okWithoutAChoiceKeepsTheCurrentFont_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("instructionSize");
        QTest::addColumn<QString>("row");
        QTest::newRow("b2, the default") << "b2" << QString::fromUtf8("ＭＳ 明朝") << 18 << "IPAMincho" << 18 << "LQ";
        // c1 takes off 4 after the button as well, so 12 gives an instruction line of 8 while its
        // rows get the full 12.
        QTest::newRow("c1, an alias at 12") << "c1" << QString::fromUtf8("ＭＳ ゴシック") << 12 << "IPAGothic" << 8 << "Q";
        QTest::newRow("b1, an installed family") << "b1" << "IPAPGothic" << 25 << "IPAPGothic" << 25 << "RQ";
    }
    void okWithoutAChoiceKeepsTheCurrentFont()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(int, size);
        QFETCH(QString, shown);
        QFETCH(int, instructionSize);
        QFETCH(QString, row);
        doubles::TestServices t;
        platform::QtFontDialog dialog;
        // Puts the real dialog in place of the double for this test; the other doubles stay.
        platform::services().fontDialog = &dialog;
        SharedSettings().UserFontName = stored;
        SharedSettings().UserFontSize = qint16(size);
        auto f = testsupport::openWorksheet(code);
        QFont first;
        // Has to be arranged before the click, because the click does not return while the modal
        // dialog is open.
        testsupport::whenModal([&](QWidget* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            if (!d)
                return;
            // Read before accept(), while it is still the font the dialog opened on.
            first = d->currentFont();
            d->accept();
        });
        QTest::mouseClick(f->button("Command6"), Qt::LeftButton);
        QCOMPARE(first.family(), shown);
        QCOMPARE(first.pointSize(), size);
        // The alias is replaced for good: a stored "ＭＳ 明朝" becomes "IPAMincho" even though nothing
        // was changed in the dialog.
        QCOMPARE(SharedSettings().UserFontName, shown);
        QCOMPARE(SharedSettings().UserFontSize, qint16(size));
        // mondai2 is fetched with label(), which gives a null pointer where the kind has no such
        // line.
        for (PageLabel* l : {f->at("mondai1"), f->label("mondai2"), f->at(row, 0), f->at(row, 9), f->at("ans", 4)}) {
            if (!l)
                continue;   // b2 has one instruction line
            QCOMPARE(l->fontName(), shown);
            // Instruction lines have their own expected size because of c1; the row labels and
            // answers take the stored size.
            QCOMPARE(l->fontSize(), double(l->objectName().startsWith("mondai") ? instructionSize : size));
        }
    }
};

// Windows open and close throughout these tests, so the macro's main() turns off quitting when the
// last one closes.
VORNIKEL_TEST_MAIN(FontButtonTest)
#include "font_button_test.moc"
