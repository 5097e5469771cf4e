// Draws the program's pictures (banner, picture, window icon) into bitmap and PNG files
// in the given folder, so the program reads them instead of drawing them at
// every start.
#include "app/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeartwork FOLDER\n");
        return 2;
    }
    // Drawing text needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const artwork::Piece& p : artwork::allPieces()) {
        const QString path = folder.filePath(QString::fromLatin1(p.fileName));
        // Bitmaps and uncompressed PNG: the start reads them fastest.
        const bool bitmap = path.endsWith(QLatin1String(".bmp"));
        if (!p.draw().save(path, bitmap ? "BMP" : "PNG", bitmap ? -1 : 100)) {
            std::fprintf(stderr, "makeartwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
