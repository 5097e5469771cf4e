#include "app/artwork.h"
#include "app/program.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <string>

namespace artwork {

QImage read(const Piece& piece, const QString& folder)
{
    // The pictures the start shows are bitmaps, which read without decoding;
    // the icon's sizes are PNG, for their alpha.
    const QString name = QString::fromLatin1(piece.fileName);
    QImage img(QDir(folder).filePath(name), name.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG");
    if (img.isNull() || img.size() != piece.size)
        return {};
    // A palette is kept only as the build wrote it: another one would give
    // other pixels than the drawing.
    if ((piece.format == QImage::Format_Indexed8) != (img.format() == QImage::Format_Indexed8))
        return {};
    // 24-bit pixels read as 32-bit ones; the colours stay as they were.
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

namespace {

// The icon's sizes are read only when the platform first asks for them,
// which is not before the first window is on the screen.
class PieceIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const std::vector<Piece>& pieces = iconPieces();
        size_t best = 0;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (pieces[k].size.width() >= size.width() || k + 1 == pieces.size()) {
                best = k;
                break;
            }
        QPixmap& pm = cache_[pieces[best].fileName];
        if (pm.isNull())
            pm = QPixmap::fromImage(load(pieces[best], program::directory()));
        return pm.size() == size ? pm : pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Piece& p : iconPieces())
            sizes << p.size;
        return sizes;
    }
    QIconEngine* clone() const override { return new PieceIconEngine(*this); }

private:
    std::map<std::string, QPixmap> cache_;
};

} // namespace

const QIcon& windowIcon()
{
    static const QIcon icon(new PieceIconEngine);
    return icon;
}

} // namespace artwork
