// The program's files are found beside its real file, however it is started:
// through a symbolic link in another folder, or by a bare name found on PATH.
// The test program starts copies of itself that way, in a helper mode that
// runs main()'s start-up and reports what a worksheet then shows.
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "app/program.h"
#include "platform/fontconfig_font_lookup.h"
#include "platform/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <string>

namespace {

// Helper mode: the start-up of main(), then one line per finding.
int reportFonts(int argc, char** argv)
{
    platform::prepareProcess(platform::programDirectory());
    QApplication app(argc, argv);
    doubles::TestServices services;
    platform::FontconfigFontLookup lookup;
    platform::services().fontLookup = &lookup;
    testsupport::resetSettings();
    auto f = testsupport::openWorksheet("b2");
    auto line = [](const char* key, const QString& value) {
        std::cout << key << '=' << value.toStdString() << std::endl;
    };
    line("mondai1", QFontInfo(f->at("mondai1")->font()).family());
    line("row", QFontInfo(f->at("LQ", 0)->font()).family());
    line("alias", lookup.exists(QStringLiteral("ＭＳ 明朝")) ? "known" : "unknown");
    line("menu folder", program::directory());
    return 0;
}

} // namespace

class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void aliasTableFoundThroughALink_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("link in another folder") << false;
        QTest::newRow("bare name on PATH") << true;
    }
    void aliasTableFoundThroughALink()
    {
        QFETCH(bool, byName);
        const QString realFolder = QCoreApplication::applicationDirPath();
        QVERIFY(QFile::exists(realFolder + "/vornikel-fonts.conf"));
        QTemporaryDir linkFolder, startFolder;
        const QString link = linkFolder.filePath("vornikel");
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("VORNIKEL_FILES");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", linkFolder.path() + ":" + env.value("PATH"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(startFolder.path());
        if (byName)   // the shell passes the name as typed, without a folder
            p.start("/bin/sh", {"-c", "vornikel --report-fonts"});
        else
            p.start(link, {"--report-fonts"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);

        QMap<QString, QString> found;
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const qsizetype eq = l.indexOf('=');
            if (eq > 0)
                found.insert(QString::fromUtf8(l.left(eq)), QString::fromUtf8(l.mid(eq + 1)));
        }
        QCOMPARE(found.value("mondai1"), QString("IPAMincho"));
        QCOMPARE(found.value("row"), QString("IPAMincho"));
        QCOMPARE(found.value("alias"), QString("known"));
        QCOMPARE(found.value("menu folder"), realFolder);
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--report-fonts")
        return reportFonts(argc, argv);
    testsupport::prepareProcess();
    QApplication app(argc, argv);
    ProgramFolderTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "program_folder_test.moc"
