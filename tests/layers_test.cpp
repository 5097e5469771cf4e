// The folders of src/ are layers: each includes only its own and lower
// folders, so the frame never reaches up into the kinds or the shell.
#include "support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

class LayersTest : public QObject {
    Q_OBJECT
private slots:
    void includesGoOnlyDownward()
    {
        const QStringList layers{"platform", "page", "settings", "worksheet", "sheets", "app"};
        const QString src = QStringLiteral(VORNIKEL_SOURCE_DIR "/src");
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z_]+)/"));
        QStringList wrong;
        int files = 0;
        for (int level = 0; level < layers.size(); ++level) {
            QDirIterator it(src + "/" + layers[level], {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                ++files;
                int lineNo = 0;
                while (!f.atEnd()) {
                    const QString line = QString::fromUtf8(f.readLine());
                    ++lineNo;
                    const auto m = include.match(line);
                    if (m.hasMatch() && layers.indexOf(m.captured(1)) > level)
                        wrong << QString("%1:%2 %3").arg(path.mid(src.size() + 1)).arg(lineNo).arg(line.trimmed());
                }
            }
        }
        QVERIFY(files > 40);   // the tree was really read
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // A kind's code stands in its own entry and in the menu's table, and
    // nowhere else in the sources: the frame names no kind, and nothing
    // looks a kind up again by its code.
    void eachCodeInItsEntryAndTheMenu()
    {
        const QString src = QStringLiteral(VORNIKEL_SOURCE_DIR "/src/");
        static const QRegularExpression code(QStringLiteral("\"([a-h][1-6])\""));
        QMap<QString, QStringList> places;
        QDirIterator it(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            QSet<QString> inFile;
            for (auto m = code.globalMatch(text); m.hasNext();)
                inFile.insert(m.next().captured(1));
            for (const QString& c : inFile)
                places[c] << path.mid(src.size());
        }
        QCOMPARE(places.size(), 26);
        for (auto p = places.cbegin(); p != places.cend(); ++p) {
            QStringList files = p.value();
            files.sort();
            const QString where = p.key() + ": " + files.join(' ');
            QVERIFY2(files.size() == 2, qPrintable(where));
            QVERIFY2(files.contains("app/fourth_form.cpp"), qPrintable(where));
            files.removeAll("app/fourth_form.cpp");
            QVERIFY2(files[0].startsWith("sheets/") && files[0] != "sheets/registry.cpp", qPrintable(where));
        }
    }
};

VORNIKEL_TEST_MAIN(LayersTest)
#include "layers_test.moc"
