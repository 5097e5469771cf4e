/*
 * Gives a widget a painted background through an event filter that is also its child.
 * setPlainBackground() looks that child up by object name, recolours or creates it, and asks for a
 * repaint; plainBackground() reads the colour back from it. The colour thus lives in the widget's
 * object tree and goes away with the widget.
 */
#include "platform/plain_background.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class BackgroundPainter : public QObject {
public:
    BackgroundPainter(QWidget* w, const QColor& colour) : QObject(w), colour_(colour)
    {
        setObjectName(QStringLiteral("plainBackground"));
        w->installEventFilter(this);
    }
    QColor colour() const { return colour_; }
    void setColour(const QColor& c) { colour_ = c; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && watched == parent()) {
            auto* w = static_cast<QWidget*>(watched);
            // This painter must end before the widget's own paint event starts, as a widget takes
            // one active painter at a time.
            QPainter painter(w);
            painter.fillRect(static_cast<QPaintEvent*>(e)->rect(), colour_);
        }
        return false;   // the widget still draws itself on top
    }

private:
    QColor colour_;
};

BackgroundPainter* painterOf(const QWidget* w)
{
    // Direct children only, so that an inner widget's background is not taken for w's.
    return w->findChild<BackgroundPainter*>(QStringLiteral("plainBackground"), Qt::FindDirectChildrenOnly);
}

} // namespace

void setPlainBackground(QWidget* w, const QColor& colour)
{
    if (BackgroundPainter* p = painterOf(w))
        p->setColour(colour);
    else
        new BackgroundPainter(w, colour);
    w->update();
}

QColor plainBackground(const QWidget* w)
{
    BackgroundPainter* p = painterOf(w);
    return p ? p->colour() : QColor();
}

} // namespace platform
