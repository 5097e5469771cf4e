#pragma once
// The program's own pictures: the splash and version windows' banner (Image1)
// and picture (Image2), and the window icon. The build draws them once into
// files beside the program (tools/makeartwork.cpp); the program reads
// those, and draws a picture itself only when its file is missing or not as
// the build makes it.
#include <QIcon>
#include <QImage>
#include <QSize>
#include <vector>

namespace artwork {

// One picture the build writes: its file name, its size and pixel format, and
// how it is drawn.
struct Piece {
    const char* fileName;
    QSize size;
    QImage::Format format;
    QImage (*draw)();
};
const Piece& bannerPiece();                   // 485 x 110, 8 bits per pixel (indexed)
const Piece& picturePiece();                  // 172 x 190, 24 bits per pixel
const std::vector<Piece>& iconPieces();       // the icon's sizes, 32-bit with alpha
std::vector<Piece> allPieces();

// The piece's file in `folder` as the build made it; a null image when it is
// missing, unreadable, or of another size or kind of pixel.
QImage read(const Piece& piece, const QString& folder);
// The file's picture, or the piece drawn now when there is no good file.
QImage load(const Piece& piece, const QString& folder);

// The program's pictures, from its own folder, made when first asked for.
const QImage& banner();
const QImage& picture();
const QIcon& windowIcon();

} // namespace artwork
