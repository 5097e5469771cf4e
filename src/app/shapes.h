#pragma once
// The menu's drawn decorations: straight lines and solid circles placed in
// twips. They show only what they draw and take no clicks.

#include <QColor>
#include <QWidget>

class DesignLine : public QWidget {
    Q_OBJECT
public:
    // From (x1, y1) to (x2, y2) in twips, penPixels wide.
    DesignLine(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2,
               int penPixels, const QColor& colour = Qt::black);
    QLineF line() const { return line_; }   // in the parent's pixels
    int penWidth() const { return pen_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineF line_;
    int pen_;
    QColor colour_;
};

class DesignCircle : public QWidget {
    Q_OBJECT
public:
    // A solid circle centred in the box (twips), as wide as the box's shorter side.
    DesignCircle(QWidget* parent, const QString& name, double left, double top, double width,
                 double height, const QColor& colour = Qt::black);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};
