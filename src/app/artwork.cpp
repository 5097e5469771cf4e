#include "app/artwork.h"
#include "app/program.h"

#include <QDir>
#include <QPixmap>

namespace artwork {

QImage read(const Piece& piece, const QString& folder)
{
    QImage img(QDir(folder).filePath(QString::fromLatin1(piece.fileName)), "PNG");
    if (img.isNull() || img.size() != piece.size)
        return {};
    // A palette is kept only as the build wrote it: another one would give
    // other pixels than the drawing.
    if ((piece.format == QImage::Format_Indexed8) != (img.format() == QImage::Format_Indexed8))
        return {};
    // PNG reads 24-bit pixels as 32-bit ones; the colours stay as they were.
    return img.format() == piece.format ? img : img.convertToFormat(piece.format);
}

QImage load(const Piece& piece, const QString& folder)
{
    QImage img = read(piece, folder);
    return img.isNull() ? piece.draw() : img;
}

const QImage& banner()
{
    static const QImage img = load(bannerPiece(), program::directory());
    return img;
}

const QImage& picture()
{
    static const QImage img = load(picturePiece(), program::directory());
    return img;
}

const QIcon& windowIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (const Piece& p : iconPieces())
            i.addPixmap(QPixmap::fromImage(load(p, program::directory())));
        return i;
    }();
    return icon;
}

} // namespace artwork
