/*
 * Runs the real Qt dialogs and answers them from inside. A dialog test first hands whenModal a
 * callback, then makes the call that blocks; the callback gets the open dialog, looks at it and
 * closes it, which lets the call return. What it saw lands in locals captured by reference and is
 * compared afterwards, together with the call's result. The order matters, as nothing placed after
 * a blocking call can close its dialog.
 */
#include "support/modal.h"
#include "support/testmain.h"
#include "platform/qt_font_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_printer_dialog.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPushButton>
#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace {

using testsupport::whenModal;

QString plain(QString s)
{
    // "&OK" gives "OK" and "はい(&Y)" gives "はい(Y)", so tests can name buttons without the mnemonic
    // marks.
    return s.remove('&');
}

// Values are copied out of the box, so they can be compared once the call has returned, whatever
// has become of the box. The default format, AutoText, differs from the PlainText the tests
// expect, so a box that was not recorded cannot pass.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    QString defaultButton;
    bool modal = false;
};

// Records the box, then presses the button whose text (without '&') is press.
SeenBox inspectAndPress(QWidget* w, const QString& press)
{
    SeenBox seen;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box)
        return seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    seen.modal = box->isModal();
    for (QAbstractButton* b : box->buttons())
        seen.buttons << plain(b->text());
    if (box->defaultButton())
        seen.defaultButton = plain(box->defaultButton()->text());
    // Pressed last, because a click ends the box. A press text that matches no button clicks
    // nothing and leaves the box open.
    for (QAbstractButton* b : box->buttons())
        if (plain(b->text()) == press)
            b->click();
    return seen;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void warningBox()
    {
        SeenBox seen;
        whenModal([&](QWidget* w) { seen = inspectAndPress(w, "OK"); });
        platform::QtMessageBoxes().warning(nullptr, "<b>x</b>");
        QCOMPARE(seen.title, QString::fromUtf8("警告 !!"));
        QCOMPARE(seen.text, QString("<b>x</b>"));
        // NoIcon is also the default in SeenBox, so this line alone does not show that the box was
        // seen; the title and format do.
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.modal);
    }

    void cautionBox()
    {
        SeenBox seen;
        whenModal([&](QWidget* w) { seen = inspectAndPress(w, "OK"); });
        platform::QtMessageBoxes().caution(nullptr, QString::fromUtf8("存在しないフォント名を指定しました。"));
        QCOMPARE(seen.title, QString::fromUtf8("注意!!"));
        QCOMPARE(seen.text, QString::fromUtf8("存在しないフォント名を指定しました。"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.modal);
    }

    void questionBox_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << QString::fromUtf8("はい(Y)") << true;
        QTest::newRow("no") << QString::fromUtf8("いいえ(N)") << false;
    }
    void questionBox()
    {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        SeenBox seen;
        whenModal([&](QWidget* w) { seen = inspectAndPress(w, press); });
        bool result = platform::QtMessageBoxes().question(nullptr, "Q?");
        QCOMPARE(result, answer);
        QCOMPARE(seen.title, QString::fromUtf8("問い合わせ"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons.size(), 2);
        QVERIFY(seen.buttons.contains(QString::fromUtf8("はい(Y)")));
        QVERIFY(seen.buttons.contains(QString::fromUtf8("いいえ(N)")));
        QCOMPARE(seen.defaultButton, QString::fromUtf8("はい(Y)"));
    }

    void questionEnterAnswersYes()
    {
        // The key goes to the box itself and no button is named, so it is the default button,
        // はい(Y), that answers.
        whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QVERIFY(platform::QtMessageBoxes().question(nullptr, "Q?"));
    }

    void fontDialogReturnsChosenFont()
    {
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            if (!d)
                return;
            d->setCurrentFont(QFont("IPAGothic", 15));
            d->accept();
        });
        auto chosen = platform::QtFontDialog().choose(nullptr, QFont("IPAMincho", 18));
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->family, QString("IPAGothic"));
        QCOMPARE(chosen->pointSize, 15.0);
    }

    // OK without a choice gives back the font the dialog opened on, not the
    // first family and size of its lists.
    void fontDialogOpensOnTheGivenFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::newRow("mincho 18") << "IPAMincho" << 18;
        QTest::newRow("gothic 11") << "IPAGothic" << 11;
        QTest::newRow("p-gothic 40") << "IPAPGothic" << 40;
    }
    void fontDialogOpensOnTheGivenFont()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFont shown;
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            if (!d)
                return;
            // Read before accept, to tell a dialog that opened on the wrong font from one that
            // opened right but returned another.
            shown = d->currentFont();
            d->accept();
        });
        auto chosen = platform::QtFontDialog().choose(nullptr, QFont(family, size));
        QVERIFY(chosen.has_value());
        QCOMPARE(shown.family(), family);
        QCOMPARE(chosen->family, family);
        QCOMPARE(chosen->pointSize, double(size));
    }

    void fontDialogListsRealFamiliesOnly()
    {
        QStringList families;
        whenModal([&](QWidget* w) {
            // Every item view in the dialog is read, styles and sizes included, so families holds
            // more than family names; the checks below therefore only ask whether a name is
            // present.
            for (auto* list : w->findChildren<QAbstractItemView*>())
                for (int r = 0; r < list->model()->rowCount(); ++r)
                    families << list->model()->index(r, 0).data().toString();
            static_cast<QDialog*>(w)->reject();
        });
        QVERIFY(!platform::QtFontDialog().choose(nullptr, QFont()).has_value());
        QVERIFY(families.contains("IPAMincho"));
        QVERIFY(!families.contains(QString::fromUtf8("ＭＳ 明朝")));
    }

    void printerDialog()
    {
        whenModal([](QWidget* w) {
            QVERIFY(qobject_cast<QPrintDialog*>(w));
            static_cast<QDialog*>(w)->reject();
        });
        QVERIFY(platform::QtPrinterDialog().choose(nullptr) == nullptr);

        whenModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        auto printer = platform::QtPrinterDialog().choose(nullptr);
        QVERIFY(printer != nullptr);
        // A printer left at screen resolution, often 96 dpi, would fail here; the accepted one has
        // to be set up for print quality.
        QCOMPARE(printer->resolution() >= 300, true);
    }

    // Last: after it, Qt's own texts are Japanese for the rest of the run.
    void translationsLoad()
    {
        // probe is loaded but not installed. It shows that Qt's Japanese catalogue is there, so a
        // failure further down points at installTranslations and not at the Qt setup.
        QTranslator probe;
        QVERIFY(probe.load("qt_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QVERIFY(platform::installTranslations(*QCoreApplication::instance()));
        // QPlatformTheme is the context of Qt's standard button texts, so this lookup goes through
        // the translators installed on the application.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
    }
};

VORNIKEL_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
