// The drawing of the program's pictures, shared by the program and the tool
// that makes their files when the program is built.
#include "app/artwork.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artwork {

namespace {

// Sizes are in pixels, not points, so the text keeps its place among the fixed coordinates of the
// drawings whatever the screen's resolution. The families are tried in order, which means a
// machine without the first one draws other glyphs.
QFont drawingFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                   QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage drawBanner()
{
    // Painted in 32 bits because QPainter cannot paint on an indexed image; the palette comes at
    // the end.
    QImage img(485, 110, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(0x20, 0x40, 0xA0));
    sky.setColorAt(1, QColor(0x40, 0xA0, 0xE0));
    p.fillRect(img.rect(), sky);

    // Faint sums in the background, like chalk on a board.
    p.setFont(drawingFont(18, true));
    p.setPen(QColor(255, 255, 255, 50));
    const char* marks[] = {"12+7", "÷", "3/4", "×", "0.5", "=", "100", "−", "2/5", "+"};
    // The marks stand 46 pixels apart on three baselines in turn, 24, 58 and 92: mark 4 lands at
    // (192, 58). The bound must equal the length of marks.
    for (int i = 0; i < 10; ++i)
        p.drawText(QPointF(8 + i * 46, 24 + (i % 3) * 34), QString::fromUtf8(marks[i]));

    // Title with a dark outline.
    QPainterPath title;
    QFont big = drawingFont(54, true);
    title.addText(QPointF(28, 72), big, QStringLiteral("ヴォルニケル"));
    // The stroke is centred on the letters' edges and goes first; the gold fill then covers its
    // inner half and leaves about 2.5 pixels of outline outside.
    p.setPen(QPen(QColor(0x10, 0x10, 0x40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title);
    QLinearGradient gold(0, 20, 0, 80);
    gold.setColorAt(0, QColor(0xFF, 0xF0, 0x80));
    gold.setColorAt(1, QColor(0xFF, 0xA0, 0x20));
    p.fillPath(title, gold);

    p.setFont(drawingFont(17, true));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 80, 470, 26), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("４年生の算数プリント"));

    // A small star beside the title.
    QPainterPath star;
    QPointF c(446, 30);
    // Ten corners, 36 degrees apart, alternate between radius 17 and 7. Since y grows downwards,
    // the start at -90 degrees is the top: corner 0 is (446, 13), and corner 5, an inner one, is
    // (446, 37).
    for (int i = 0; i < 10; ++i) {
        double r = (i % 2) ? 7 : 17;
        double a = -M_PI / 2 + i * M_PI / 5;
        QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(0xFF, 0xE0, 0x40));
    p.end();
    // Dithering spreads the rounding to at most 256 colours over the gradients. The result must
    // stay indexed, as bannerPiece() states and read() demands of the file.
    return img.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QImage drawPicture()
{
    QImage img(172, 190, QImage::Format_RGB888);
    img.fill(QColor(0x00, 0xFF, 0xFF));   // the windows' own background
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A sheet of squared paper, slightly turned.
    p.save();
    // The origin becomes the sheet's centre and then the axes turn, so everything up to restore()
    // is placed relative to that centre. Turning first would swing the offset round too.
    p.translate(86, 100);
    p.rotate(-6);
    QRectF sheet(-66, -80, 132, 160);
    p.fillRect(sheet.translated(4, 4), QColor(0, 0x90, 0x90));
    p.fillRect(sheet, Qt::white);
    p.setPen(QPen(QColor(0xB0, 0xD0, 0xF0), 1));
    // The strict bound leaves the right edge to the border: with a width of 132 the lines run from
    // -54 to 54, and the one at 66 is not drawn.
    for (double x = sheet.left() + 12; x < sheet.right(); x += 12)
        p.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
    for (double y = sheet.top() + 12; y < sheet.bottom(); y += 12)
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.drawRect(sheet);

    p.setFont(drawingFont(17, true));
    p.setPen(QColor(0x20, 0x20, 0x80));
    p.drawText(QPointF(-56, -50), QStringLiteral("84÷7="));
    p.setPen(QColor(0xD0, 0x20, 0x20));
    p.drawText(QPointF(12, -50), QStringLiteral("12"));
    p.setPen(QColor(0x20, 0x20, 0x80));
    p.drawText(QPointF(-56, -18), QStringLiteral("2.5+1.8="));
    // A fraction: 3/5 + 1/5.
    p.setFont(drawingFont(15, true));
    // Each box is 20 wide and shares its middle with the fraction's bar: -56 to -36 and -54 to -38
    // both centre on -46.
    p.drawText(QRectF(-56, -6, 20, 16), Qt::AlignCenter, QStringLiteral("3"));
    p.drawLine(QPointF(-54, 12), QPointF(-38, 12));
    p.drawText(QRectF(-56, 13, 20, 16), Qt::AlignCenter, QStringLiteral("5"));
    p.drawText(QPointF(-32, 18), QStringLiteral("+"));
    p.drawText(QRectF(-18, -6, 20, 16), Qt::AlignCenter, QStringLiteral("1"));
    p.drawLine(QPointF(-16, 12), QPointF(0, 12));
    p.drawText(QRectF(-18, 13, 20, 16), Qt::AlignCenter, QStringLiteral("5"));
    p.drawText(QPointF(6, 18), QStringLiteral("="));
    // A teacher's red ring with full marks.
    p.setPen(QPen(QColor(0xE0, 0x30, 0x30), 3));
    p.drawEllipse(QPointF(-22, 52), 26, 19);
    p.setFont(drawingFont(17, true));
    p.drawText(QRectF(-48, 40, 52, 24), Qt::AlignCenter, QStringLiteral("100"));
    p.restore();

    // A pencil lying across the corner.
    p.save();
    p.translate(128, 150);
    p.rotate(-50);
    // The pencil lies along its own x axis: point at -28, wood to -10, body to 50, eraser to 60.
    // The turn by -50 degrees sends the point down and to the left.
    QRectF body(-10, -6, 60, 12);
    p.fillRect(body, QColor(0xF0, 0xC0, 0x20));
    p.fillRect(QRectF(body.left(), -6, 60, 4), QColor(0xFF, 0xE0, 0x60));
    p.fillRect(QRectF(50, -6, 10, 12), QColor(0xF0, 0x90, 0xA0));   // eraser
    p.fillRect(QRectF(46, -6, 4, 12), QColor(0xB0, 0xB0, 0xB0));
    QPainterPath tip;
    tip.moveTo(-10, -6);
    tip.lineTo(-28, 0);
    tip.lineTo(-10, 6);
    tip.closeSubpath();
    p.fillPath(tip, QColor(0xF0, 0xD8, 0xA8));
    QPainterPath lead;
    // Six units from the point the wood is 2 units wide on either side (6 of 18 along, 6 high), so
    // 2.2 covers it fully.
    lead.moveTo(-22, -2.2);
    lead.lineTo(-28, 0);
    lead.lineTo(-22, 2.2);
    lead.closeSubpath();
    p.fillPath(lead, QColor(0x30, 0x30, 0x30));
    p.restore();
    p.end();
    return img;
}

// Drawn premultiplied, as painting works, and kept straight: that is what a
// PNG file holds, so the file and the drawing give the same pixels.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded square are never
    // painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(0.5, 0.5, size - 1, size - 1);
    QRadialGradient g(r.center() - QPointF(size / 5.0, size / 5.0), size);
    g.setColorAt(0, QColor(0xFF, 0xB0, 0x40));
    g.setColorAt(1, QColor(0xD0, 0x50, 0x00));
    p.setBrush(g);
    // The outline grows with the icon but is never thinner than a pixel: 1 at 16 and 32, 1.5 at
    // 48, 2 at 64.
    p.setPen(QPen(QColor(0x80, 0x30, 0x00), std::max(1.0, size / 32.0)));
    p.drawRoundedRect(r, size / 5.0, size / 5.0);
    p.setPen(Qt::white);
    p.setFont(drawingFont(size * 3 / 4, true));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("4"));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Piece::draw is a plain function pointer without arguments, so the size is made part of the
// function itself.
template <int Size>
QImage drawIconOf()
{
    return drawIcon(Size);
}

} // namespace

const Piece& bannerPiece()
{
    // Size and format must match what drawBanner returns: read() checks a file against them, while
    // load() passes a fresh drawing on unchecked.
    static const Piece piece{"banner.bmp", QSize(485, 110), QImage::Format_Indexed8, drawBanner};
    return piece;
}

const Piece& picturePiece()
{
    static const Piece piece{"picture.bmp", QSize(172, 190), QImage::Format_RGB888, drawPicture};
    return piece;
}

const std::vector<Piece>& iconPieces()
{
    // Keep the sizes ascending. The icon engine takes the first piece at least as wide as asked,
    // so 24 gets the 32 icon, and anything above 64 gets the last.
    static const std::vector<Piece> pieces{
        {"icon-16.png", QSize(16, 16), QImage::Format_ARGB32, drawIconOf<16>},
        {"icon-32.png", QSize(32, 32), QImage::Format_ARGB32, drawIconOf<32>},
        {"icon-48.png", QSize(48, 48), QImage::Format_ARGB32, drawIconOf<48>},
        {"icon-64.png", QSize(64, 64), QImage::Format_ARGB32, drawIconOf<64>},
    };
    return pieces;
}

std::vector<Piece> allPieces()
{
    std::vector<Piece> all{bannerPiece(), picturePiece()};
    all.insert(all.end(), iconPieces().begin(), iconPieces().end());
    return all;
}

} // namespace artwork
