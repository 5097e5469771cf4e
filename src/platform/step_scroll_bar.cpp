#include "platform/step_scroll_bar.h"

#include <QApplication>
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

} // namespace

StepScrollBar::StepScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* style = new TrackStepStyle;
    style->setParent(this);   // a widget does not own the style it is given
    setStyle(style);
}

} // namespace platform
