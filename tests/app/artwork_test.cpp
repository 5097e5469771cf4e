// The pictures the build draws into files beside the program: read back they
// are the drawing, pixel for pixel; a missing or spoilt file still gives the
// picture, drawn then.
#include "support/testmain.h"

#include "app/artwork.h"

#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

using artwork::Piece;

// Compares the picture files beside the program with the drawings they were made from, then spoils
// them to see the fallback. Two readers matter: artwork::read gives a null image for a file it
// rejects, while artwork::load answers the same file with a fresh drawing. The last test fills a
// temporary folder according to each data row and asks both.
class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void buildsFilesAreTheDrawing()
    {
        for (const Piece& p : artwork::allPieces()) {
            const QImage file = artwork::read(p, testsupport::programFilesDir());
            QVERIFY2(!file.isNull(), p.fileName);
            const QImage drawn = p.draw();
            QCOMPARE(drawn.size(), p.size);
            QCOMPARE(drawn.format(), p.format);
            // Size and format are compared first, so a mismatch there is reported by its own
            // values before this whole-image comparison.
            QVERIFY2(file == drawn, p.fileName);
        }
        QCOMPARE(artwork::bannerPiece().draw().depth(), 8);
        QCOMPARE(artwork::picturePiece().draw().depth(), 24);
    }

    // What the program shows comes from its own folder, where the build put the files.
    void programShowsTheFiles()
    {
        QCOMPARE(artwork::banner(), artwork::read(artwork::bannerPiece(), testsupport::programFilesDir()));
        QCOMPARE(artwork::picture(), artwork::read(artwork::picturePiece(), testsupport::programFilesDir()));
        QList<QSize> sizes;
        for (const Piece& p : artwork::iconPieces()) {
            sizes << p.size;
            // The expected drawing also goes through a pixmap and back, so both sides undergo the
            // same format conversion.
            QCOMPARE(artwork::windowIcon().pixmap(p.size).toImage(), QPixmap::fromImage(p.draw()).toImage());
        }
        QCOMPARE(artwork::windowIcon().availableSizes(), sizes);
    }

    void spoiltFileGivesTheDrawing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a picture") << "garbage";
        QTest::newRow("another size") << "size";
        QTest::newRow("banner without its palette") << "palette";   // the others missing
    }
    void spoiltFileGivesTheDrawing()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        for (const Piece& p : artwork::allPieces()) {
            const QString path = dir.filePath(p.fileName);
            if (fault == "garbage") {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                // The bytes begin with the PNG signature, so the file passes for a PNG by its
                // start and fails in what follows.
                f.write("\x89PNG\r\n\x1a\n not really");
            } else if (fault == "size") {
                QVERIFY(p.draw().copy(0, 0, 8, 8).save(path, "PNG"));
            } else if (fault == "palette" && p.format == QImage::Format_Indexed8) {
                // Only indexed pieces are written here. The picture and size stay right, so
                // nothing but the lost palette can make read refuse it.
                QVERIFY(p.draw().convertToFormat(QImage::Format_RGB32).save(path, "PNG"));
            }
        }
        for (const Piece& p : artwork::allPieces()) {
            QVERIFY2(artwork::read(p, dir.path()).isNull(), p.fileName);
            QVERIFY2(artwork::load(p, dir.path()) == p.draw(), p.fileName);
        }
    }
};

VORNIKEL_TEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
