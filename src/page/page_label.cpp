#include "page/page_label.h"
#include "page/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <cmath>

PageLabel::PageLabel(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    setObjectName(objectName);
    // Transparent (a label fills no background of its own) and without
    // margins, as a new QLabel is; only the text form, indent and alignment
    // differ from its defaults.
    setTextFormat(Qt::PlainText);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    base_ = font_ = QLabel::font();
    // Measured when first asked or given a text: a new label is empty.
    dirty_ = true;
}

void PageLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    changed();
}

namespace {

// One QFont for each font the labels use: a copy shares its metrics, which
// Qt looks up on a font's first use. Fonts equal in value but set through
// other attributes keep their own.
const QFont& sharedFont(const QFont& f)
{
    static QHash<QFont, QFont> fonts;
    auto it = fonts.constFind(f);
    if (it == fonts.constEnd())
        it = fonts.insert(f, f);
    return it->resolveMask() == f.resolveMask() ? *it : f;
}

} // namespace

const QFont& PageLabel::font() const
{
    if (fontStale_) {
        fontStale_ = false;
        QFont f = base_;
        if (choice_.familySet)
            f.setFamilies({choice_.family});
        if (choice_.sizeSet)
            f.setPointSizeF(choice_.points);
        if (choice_.styleSet) {
            f.setBold(choice_.bold);
            f.setItalic(choice_.italic);
        }
        font_ = sharedFont(f);
    }
    return font_;
}

void PageLabel::setDeferred(bool on)
{
    deferred_ = on;
    if (on)
        return;
    if (fontPending_) {
        fontPending_ = false;
        QLabel::setFont(font());
    }
    if (textPending_) {
        textPending_ = false;
        QLabel::setText(text_);
    }
    refit();
}

void PageLabel::applyFont()
{
    fontStale_ = true;
    if (deferred_)
        fontPending_ = true;
    else
        QLabel::setFont(font());
    changed();
}

void PageLabel::changed()
{
    dirty_ = true;
    if (!deferred_)
        refit();
}

double PageLabel::left() const
{
    if (anchor_ != Anchor::Left)
        measure();
    return left_;
}

double PageLabel::widthTwips() const
{
    measureWidth();
    return width_;
}

double PageLabel::heightTwips() const
{
    measure();
    return height_;
}

void PageLabel::setFixedTwipsSize(double width, double height)
{
    autoSize_ = false;
    dirty_ = false;
    width_ = width;
    height_ = height;
    if (!deferred_)
        applyGeometry();
}

void PageLabel::setCaption(const QString& t)
{
    if (t == text_)
        return;
    text_ = t;
    if (deferred_)
        textPending_ = true;
    else
        QLabel::setText(t);
    changed();
}

void PageLabel::setFontName(const QString& name)
{
    choice_.family = name;
    choice_.familySet = true;
    applyFont();
}

void PageLabel::setFontSize(double points)
{
    choice_.points = points;
    choice_.sizeSet = true;
    applyFont();
}

void PageLabel::setFontStyle(bool bold, bool italic)
{
    choice_.bold = bold;
    choice_.italic = italic;
    choice_.styleSet = true;
    applyFont();
}

void PageLabel::setDesign(const QString& caption, const QString& fontName, double points)
{
    setCaption(caption);
    setFontName(fontName);
    setFontSize(points);
}

QString PageLabel::fontName() const
{
    return QFontInfo(font()).family();
}

double PageLabel::fontSize() const
{
    return font().pointSizeF();
}

void PageLabel::setColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void PageLabel::setLeft(double t)
{
    // The new Left is that of the label as it stands now: only its width
    // counts, and an empty label's needs no font metrics.
    if (anchor_ != Anchor::Left)
        measureWidth();
    left_ = t;
    if (!deferred_)
        applyGeometry();
}

void PageLabel::setTop(double t)
{
    top_ = t;
    if (!deferred_)
        applyGeometry();
}

// An auto-sized label takes the size of its text and keeps the edge or centre
// that its alignment anchors. The width moves the anchor; the height only
// follows the font, so it waits until it is asked for.
void PageLabel::measureWidth() const
{
    if (!dirty_)
        return;
    dirty_ = false;
    if (!autoSize_)
        return;
    heightDirty_ = true;
    const double w = text_.isEmpty() ? 0.0 : twips::fromPixels(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_)));
    switch (anchor_) {
    case Anchor::Left:
        break;
    case Anchor::Centre:
        left_ += (width_ - w) / 2;
        break;
    case Anchor::Right:
        left_ += width_ - w;
        break;
    }
    width_ = w;
}

void PageLabel::measure() const
{
    measureWidth();
    if (heightDirty_) {
        heightDirty_ = false;
        height_ = twips::fromPixels(std::ceil(QFontMetricsF(font()).height()));
    }
}

void PageLabel::refit()
{
    measure();
    applyGeometry();
}

void PageLabel::applyGeometry()
{
    const int x = twips::toPixels(left_);
    const int y = twips::toPixels(top_);
    const int w = std::max(0, twips::toPixels(left_ + width_) - x);
    const int h = std::max(0, twips::toPixels(top_ + height_) - y);
    setGeometry(x, y, w, h);
}

PageRect::PageRect(QWidget* parent, const QString& objectName, double left, double top, double width,
                   double height, int penPixels)
    : QWidget(parent), left_(left), top_(top), width_(width), height_(height), pen_(penPixels)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTop(top);
}

void PageRect::setTop(double t)
{
    top_ = t;
    setGeometry(twips::toPixels(left_), twips::toPixels(top_), twips::toPixels(width_), twips::toPixels(height_));
}

void PageRect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    const int w = width(), h = height();
    // Outline drawn inside the box, pen_ pixels wide, no fill.
    p.drawRect(0, 0, w, pen_);
    p.drawRect(0, h - pen_, w, pen_);
    p.drawRect(0, 0, pen_, h);
    p.drawRect(w - pen_, 0, pen_, h);
}
