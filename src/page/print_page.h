#pragma once
// The printed page: millimetres from the top left corner of the printable
// area, a text placed by the top left corner of its line cell, pen widths in
// printer dots. The page is recorded first and reaches a printer only when it
// is complete, so a failure never leaves half a page in a print job.

#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

struct PrintOp {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    QString text;           // Text
    QString fontName;       // Text
    double fontSize = 0;    // Text, points
    double x = 0, y = 0;    // Text: top left of its line cell; Line: start
    double x2 = 0, y2 = 0;  // Line: end
    int penWidth = 1;       // Line, printer dots
};

class PrintPage {
public:
    // The page state: the current font and pen stay as set until changed.
    void setFont(const QString& name, double points) { fontName_ = name; fontSize_ = points; }
    void setFontSize(double points) { fontSize_ = points; }
    const QString& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    void setPenWidth(int dots) { penWidth_ = dots; }
    int penWidth() const { return penWidth_; }

    // Prints a text with the top left of its line cell at (x, y) mm.
    void text(double x, double y, const QString& s);
    // A solid black line in the current pen width.
    void line(double x1, double y1, double x2, double y2);

    const std::vector<PrintOp>& ops() const { return ops_; }

    // Draws the recorded page on a printer as one document of one page.
    // False when the printer cannot be used or the job cannot be written.
    bool printTo(QPrinter& printer) const;

private:
    std::vector<PrintOp> ops_;
    QString fontName_;
    double fontSize_ = 0;
    int penWidth_ = 1;
};
