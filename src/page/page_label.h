#pragma once
// A label of the worksheet page (or of any window drawn from a twips design):
// keeps its place in twips, sizes itself to its text, is transparent, shows
// plain text only, and keeps the anchor of its alignment (left edge, centre
// or right edge) when its text or font changes.

#include <QLabel>
#include <QString>

class PageLabel : public QLabel {
    Q_OBJECT
public:
    enum class Anchor { Left, Centre, Right };

    explicit PageLabel(QWidget* parent, const QString& objectName = {});

    void setAnchor(Anchor a) { anchor_ = a; }
    Anchor anchor() const { return anchor_; }
    // Auto-sized labels follow their text; fixed ones keep the size given.
    void setAutoSize(bool on);
    void setFixedTwipsSize(double width, double height);

    // The caption and font as given: while deferred they reach the widget
    // only when deferral ends, so these (not QLabel's) are the ones to read.
    QString caption() const { return text_; }
    QString text() const { return text_; }
    const QFont& font() const;
    void setCaption(const QString& text);

    // The font name as set, and the family the platform really shows.
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontStyle(bool bold, bool italic);
    // The label as the window's design gives it: caption, font name and size.
    void setDesign(const QString& caption, const QString& fontName, double points);
    QString fontName() const;        // resolved family (what the label reports)
    double fontSize() const;
    void setColor(const QColor& c);

    double left() const;
    double top() const { return top_; }
    double widthTwips() const;
    double heightTwips() const;
    void setLeft(double t);
    void setTop(double t);
    void moveTwips(double left, double top) { setLeft(left); setTop(top); }

    // While deferred, text and font changes are kept by the label alone; the
    // widget takes them, measures its text and takes its place once, when
    // deferral ends (what is asked meanwhile is answered from what was
    // given). A load changes most labels several times.
    void setDeferred(bool on);

private:
    void changed();
    void applyFont();
    void measureWidth() const;
    void measure() const;
    void refit();
    void applyGeometry();

    // The font as set: the widget's first font with the name, size and
    // style given, built once per change and shared by every label of that
    // font with its height and the widths of the texts measured in it, so a
    // text is measured once per font, not once per label and load.
    struct FontChoice {
        QString family;
        double points = 0;
        bool bold = false, italic = false;
        bool familySet = false, sizeSet = false, styleSet = false;
    };
    struct SharedFont;
    const SharedFont& sharedFont() const;
    FontChoice choice_;
    QFont base_;
    mutable const SharedFont* shared_ = nullptr;
    mutable bool fontStale_ = false;

    Anchor anchor_ = Anchor::Left;
    bool autoSize_ = true;
    bool deferred_ = false;
    bool fontPending_ = false;
    bool textPending_ = false;
    QString text_;
    mutable bool dirty_ = false;         // width (and so height) to measure
    mutable bool heightDirty_ = false;
    mutable double left_ = 0, width_ = 0, height_ = 0;
    double top_ = 0;
};

// The outline rectangles of the page header.
class PageRect : public QWidget {
    Q_OBJECT
public:
    PageRect(QWidget* parent, const QString& objectName, double left, double top,
             double width, double height, int penPixels);
    double left() const { return left_; }
    double top() const { return top_; }
    void setTop(double t);
    int penWidth() const { return pen_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double left_, top_, width_, height_;
    int pen_;
};
