// The folders of src/ are layers: each includes only its own and lower
// folders, so the frame never reaches up into the kinds or the shell.
#include "support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

    // The frame holds no kind of its own: no kind's code in its sources
    // besides the window table of all 26.
    void frameNamesNoKind()
    {
        const QString dir = QStringLiteral(VORNIKEL_SOURCE_DIR "/src/worksheet");
        static const QRegularExpression code(QStringLiteral("\"[a-h][1-6]\""));
        QDirIterator it(dir, {"*.h", "*.cpp"}, QDir::Files);
        QStringList found;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith("kind_table.cpp"))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            if (code.match(text).hasMatch())
                found << path;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

VORNIKEL_TEST_MAIN(LayersTest)
#include "layers_test.moc"
