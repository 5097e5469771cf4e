#pragma once
// The program's own pictures, drawn when first asked for: the splash and
// version windows' banner (Image1) and picture (Image2), and the window icon.
#include <QIcon>
#include <QImage>

namespace artwork {
// 485 x 110, 8 bits per pixel (indexed).
const QImage& banner();
// 172 x 190, 24 bits per pixel.
const QImage& picture();
const QIcon& windowIcon();
} // namespace artwork
