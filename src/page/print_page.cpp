/*
 * Records texts and lines in ops_, each with the font or pen width current at the call, and
 * replays them in that order on a printer. Only printTo() touches the printer, and it leaves the
 * recording as it was.
 */
#include "page/print_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

void PrintPage::text(double x, double y, const QString& s)
{
    PrintOp op;
    op.kind = PrintOp::Kind::Text;
    op.text = s;
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    op.x = x;
    op.y = y;
    ops_.push_back(op);
}

void PrintPage::line(double x1, double y1, double x2, double y2)
{
    PrintOp op;
    op.kind = PrintOp::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.penWidth = penWidth_;
    ops_.push_back(op);
}

bool PrintPage::printTo(QPrinter& printer) const
{
    printer.setFullPage(false);   // origin at the top left of the printable area
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Each millimetre becomes device units here; the painter itself is never
    // scaled, so point-sized fonts keep their size.
    const double dotsPerMm = printer.resolution() / 25.4;
    for (const PrintOp& op : ops_) {
        if (op.kind == PrintOp::Kind::Text) {
            if (op.text.isEmpty())
                continue;
            QFont f;
            f.setFamilies({op.fontName});
            // QFont needs a size above zero, and fontSize_ is 0 until a font size is set.
            f.setPointSizeF(op.fontSize > 0 ? op.fontSize : 1);
            painter.setFont(f);
            QFontMetricsF fm(painter.font(), &printer);
            // drawText expects the baseline, so the ascent is added to the top of the cell. At 600
            // dpi, y 25.4 mm is dot 600, and an ascent of 40 puts the baseline at 640.
            painter.drawText(QPointF(op.x * dotsPerMm, op.y * dotsPerMm + fm.ascent()), op.text);
        } else {
            QPen pen(Qt::black);
            pen.setWidth(op.penWidth);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x * dotsPerMm, op.y * dotsPerMm), QPointF(op.x2 * dotsPerMm, op.y2 * dotsPerMm));
            painter.setPen(QPen(Qt::black));
        }
    }
    // Some failures show only when the job is finished, so the result of end() counts too.
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error;
}
