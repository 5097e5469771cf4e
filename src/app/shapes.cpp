/*
 * Places lines and circles as child widgets, fixing their geometry from twips when they are built
 * and painting them in the widget's own pixels.
 */
#include "app/shapes.h"
#include "page/twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

DesignLine::DesignLine(QWidget* parent, const QString& name, double x1, double y1, double x2,
                       double y2, int penPixels, const QColor& colour)
    : QWidget(parent), pen_(penPixels), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    line_ = QLineF(twips::toPixels(x1), twips::toPixels(y1), twips::toPixels(x2),
                   twips::toPixels(y2));
    // The box of a level or upright line has next to no thickness, so it is widened by the pen on
    // all sides to keep the stroke from being clipped.
    int grow = pen_;
    QRect box = QRectF(line_.p1(), line_.p2()).normalized().toAlignedRect();
    setGeometry(box.adjusted(-grow, -grow, grow, grow));
}

void DesignLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A pen of n pixels covers n whole pixel rows from a level line down (and
    // columns from an upright one to the right).
    QPointF shift = -QPointF(pos());
    // With a pen of 2 and a level line at row 48, the shift of 1 puts the stroke's centre at 49,
    // so it covers rows 48 and 49. Slanting lines get no such shift.
    if (line_.dy() == 0)
        shift.ry() += pen_ / 2.0;
    else if (line_.dx() == 0)
        shift.rx() += pen_ / 2.0;
    // The flat cap ends the stroke at its end points; Qt's default square cap would add half a pen
    // width at each end.
    p.setPen(QPen(colour_, pen_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line_.translated(shift));
}

DesignCircle::DesignCircle(QWidget* parent, const QString& name, double left, double top,
                           double width, double height, const QColor& colour)
    : QWidget(parent), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                twips::toPixels(height));
}

void DesignCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    double d = std::min(width(), height());
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}
