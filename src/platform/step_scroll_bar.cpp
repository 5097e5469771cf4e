#include "platform/step_scroll_bar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace platform {

namespace {

// The application's style, but a track click (left or middle button, with or
// without Shift) never places the thumb at the pointer.
class TrackStepStyle : public QProxyStyle {
public:
    TrackStepStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_MiddleClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style for every bar of the run: making a style is costly, and a widget
// does not own the style it is given. The application owns it.
QStyle* trackStepStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new TrackStepStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

StepScrollBar::StepScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyle(trackStepStyle());
}

} // namespace platform
