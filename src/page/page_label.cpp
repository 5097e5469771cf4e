#include "page/page_label.h"
#include "page/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <unordered_map>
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
    base_ = QLabel::font();
    // Measured when first asked or given a text: a new label is empty.
    dirty_ = true;
}

void PageLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    changed();
}

// One entry for each font the labels use: the QFont, whose copies share the
// metrics Qt looks up on a font's first use, its line height, and the widths
// of the texts measured in it. The widths are kept up to a bound, so that the
// new problems of every load do not grow them without end.
struct PageLabel::SharedFont {
    QFont font;
    double height() const
    {
        if (height_ < 0)
            height_ = QFontMetricsF(font).height();
        return height_;
    }
    double width(const QString& text) const
    {
        auto it = widths_.constFind(text);
        if (it != widths_.constEnd())
            return *it;
        if (widths_.size() >= kMaxWidths)
            widths_.clear();
        const double w = QFontMetricsF(font).horizontalAdvance(text);
        widths_.insert(text, w);
        return w;
    }

private:
    static constexpr qsizetype kMaxWidths = 1024;
    mutable double height_ = -1;
    mutable QHash<QString, double> widths_;
};

namespace {

// Fonts equal in value but set through other attributes are kept apart.
struct FontKey {
    QFont font;
    uint mask;
    bool operator==(const FontKey& o) const { return mask == o.mask && font == o.font; }
};
struct FontKeyHash {
    size_t operator()(const FontKey& k) const { return qHash(k.font) ^ k.mask; }
};

} // namespace

const PageLabel::SharedFont& PageLabel::sharedFont() const
{
    if (!shared_ || fontStale_) {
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
        // Node-based, so an entry stays where it is while others are added.
        static std::unordered_map<FontKey, SharedFont, FontKeyHash> fonts;
        const uint mask = f.resolveMask();
        auto [it, added] = fonts.try_emplace(FontKey{f, mask});
        if (added)
            it->second.font = f;
        shared_ = &it->second;
    }
    return *shared_;
}

const QFont& PageLabel::font() const
{
    return sharedFont().font;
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
    // Drops a measurement still due, together with its anchor shift, so left_ keeps its stored
    // value whatever the anchor.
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
    const double w = text_.isEmpty() ? 0.0 : twips::fromPixels(std::ceil(sharedFont().width(text_)));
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
        height_ = twips::fromPixels(std::ceil(sharedFont().height()));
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
    // Both edges are rounded and then subtracted, so labels that share an edge in twips share it
    // in pixels. Left 7 and width 22 give edges 0 and 2, so 2 pixels, where 22 alone would round
    // to 1.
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
    // Without a pen the filled bars get no stroke around them and stay exactly pen_ pixels thick.
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    const int w = width(), h = height();
    // Outline drawn inside the box, pen_ pixels wide, no fill.
    p.drawRect(0, 0, w, pen_);
    p.drawRect(0, h - pen_, w, pen_);
    p.drawRect(0, 0, pen_, h);
    p.drawRect(w - pen_, 0, pen_, h);
}
