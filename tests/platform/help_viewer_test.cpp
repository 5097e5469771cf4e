// The help viewer: shows the help file from the current directory, reports a
// missing or unreadable one in its own window, keeps one window, and follows
// only links inside the page.
#include "support/testmain.h"
#include "platform/help_viewer.h"
#include "sheets/division/division_rules.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <QtTest>

class HelpViewerTest : public QObject {
    Q_OBJECT

    QString startDir_;

    // A folder holding a copy of the program's help file, made current.
    void enterFolderWithHelp(QTemporaryDir& dir)
    {
        // QFile::copy does not overwrite, which is no trouble here because the test passes in a
        // fresh, empty folder.
        QVERIFY(QFile::copy(testsupport::programFilesDir() + "/vornikel.hlp",
                            dir.filePath("vornikel.hlp")));
        // The tests hand the viewer a bare file name, so the current directory decides which help
        // file it opens.
        QVERIFY(QDir::setCurrent(dir.path()));
    }

private slots:
    void initTestCase() { startDir_ = QDir::currentPath(); }
    // Runs after each test, when the test's local temporary folder is already deleted. Without it
    // the process would be left standing in a folder that is gone.
    void cleanup() { QDir::setCurrent(startDir_); }

    void showsTheContentsOfTheFileInTheCurrentDirectory()
    {
        QTemporaryDir dir;
        enterFolderWithHelp(dir);
        platform::TextBrowserHelpViewer viewer;
        viewer.showContents("vornikel.hlp", nullptr);

        // The window is made by showContents, so the pointer is tested before it is used.
        QVERIFY(viewer.window() && viewer.window()->isVisible());
        QVERIFY(!viewer.window()->isModal());
        QString text = viewer.browser()->toPlainText();
        QVERIFY(text.contains("目次"));
        for (const char* topic : {"印刷のしかた", "フォントの設定", "音の設定と初期化", "大きな数のしくみ",
                                  "わり算（わり切る）", "再生", "初期化"})
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        // Zero is the top of the page, where the table of contents must be in view.
        QCOMPARE(viewer.browser()->verticalScrollBar()->value(), 0);
        viewer.window()->grab().save(QDir::tempPath() + "/vornikel-help.png");
    }

    void secondCallBringsTheSameWindowBackAtTheContents()
    {
        QTemporaryDir dir;
        enterFolderWithHelp(dir);
        platform::TextBrowserHelpViewer viewer;
        viewer.showContents("vornikel.hlp", nullptr);
        QWidget* first = viewer.window();
        // Emitting the signal by hand stands in for a mouse click on the link. The scroll bar has
        // to leave zero here, or the return to the top checked below would prove nothing.
        viewer.browser()->anchorClicked(QUrl("#print"));
        QVERIFY(viewer.browser()->verticalScrollBar()->value() > 0);
        first->hide();   // the user closed it

        viewer.showContents("vornikel.hlp", nullptr);
        // Comparing pointers shows that the hidden window was shown again and no second one was
        // built.
        QCOMPARE(viewer.window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(viewer.browser()->verticalScrollBar()->value(), 0);
    }

    void missingOrUnreadableFileIsReportedInJapanese_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: no file at all
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("a folder of that name") << QByteArray() << true;
        // The bytes 0xff and 0xfe cannot occur in UTF-8, so this file exists and opens but does
        // not decode as UTF-8 text.
        QTest::newRow("not text") << QByteArray("<html>\xff\xfe\x80</html>", 15) << false;
    }
    void missingOrUnreadableFileIsReportedInJapanese()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QTemporaryDir dir;
        if (asFolder)
            QVERIFY(QDir(dir.path()).mkdir("vornikel.hlp"));
        // Empty content means that no file is written, so the first row leaves the folder empty
        // and the second leaves only the directory made above.
        if (!content.isEmpty()) {
            QFile f(dir.filePath("vornikel.hlp"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(QDir::setCurrent(dir.path()));
        platform::TextBrowserHelpViewer viewer;
        viewer.showContents("vornikel.hlp", nullptr);
        QVERIFY(viewer.window()->isVisible());
        QString text = viewer.browser()->toPlainText();
        QVERIFY(text.contains("ヘルプファイル「vornikel.hlp」が見つからないか、読み込めません。"));
        // The message must also name the folder that was searched, since the file name alone does
        // not tell the user where to put the file.
        QVERIFY(text.contains(dir.path()));
    }

    // The help shows division answers as the sheets write them, and pairs
    // every button of the worksheets with its description in one block.
    void helpMatchesTheProgram()
    {
        QTemporaryDir dir;
        enterFolderWithHelp(dir);
        platform::TextBrowserHelpViewer viewer;
        viewer.showContents("vornikel.hlp", nullptr);
        const QString text = viewer.browser()->toPlainText();
        // The expected answers come from the same functions the division sheets use, so a change
        // in how answers are written fails here until the help text follows.
        for (const QString& answer : {RemainderAnswer("50", "40"), RemainderAnswer("80", "20"),
                                      QuotientAnswer("80", "20")})
            QVERIFY2(text.contains("「" + answer + "」"), qPrintable(answer));
        // The blank in this string is the full-width one, so the help may not put that blank after
        // the word for remainder.
        QVERIFY(!text.contains("あまり　"));

        // One entry for each paragraph. The plain text as a whole could not show that a button's
        // name and its description share a paragraph.
        QStringList blocks;
        for (QTextBlock b = viewer.browser()->document()->begin(); b.isValid(); b = b.next())
            blocks << b.text();
        for (const char* button : {"Font", "印刷", "解答", "再生", "戻る", "終了"}) {
            const QString name = QString::fromUtf8(button);
            // The colon takes one character, so the size test asks for at least four characters of
            // description. For 印刷, two characters long, the block must have seven or more.
            auto paired = std::find_if(blocks.begin(), blocks.end(), [&](const QString& b) {
                return b.startsWith(name + "：") && b.size() > name.size() + 4;
            });
            QVERIFY2(paired != blocks.end(), button);
        }
        QVERIFY(!blocks.contains("Font"));   // no name standing alone above its text
    }

    void linksOutOfThePageAreNotFollowed()
    {
        QTemporaryDir dir;
        enterFolderWithHelp(dir);
        platform::TextBrowserHelpViewer viewer;
        viewer.showContents("vornikel.hlp", nullptr);
        QTextBrowser* b = viewer.browser();
        // With this property on, QTextBrowser would hand outside links to the desktop by itself.
        QVERIFY(!b->openExternalLinks());
        QString before = b->toHtml();
        for (const char* url : {"https://example.com/", "file:///etc/passwd", "other.html",
                                "mailto:someone@example.com", "other.html#print"}) {
            // The last address carries the fragment print, which does exist in this page. The
            // viewer must therefore look at the whole address, not just at the fragment, before it
            // scrolls.
            b->anchorClicked(QUrl(url));
            QCOMPARE(b->toHtml(), before);
            // An empty source shows that the browser has not loaded a document by address, which
            // comparing the text alone might miss if the load failed.
            QVERIFY(b->source().isEmpty());
            QCOMPARE(b->verticalScrollBar()->value(), 0);
        }
    }
};

VORNIKEL_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
