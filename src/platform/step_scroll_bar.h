#pragma once
// A vertical scroll bar that behaves alike on every desktop: the keyboard
// reaches it with Tab (or a click) and steps it with the arrow, page, Home
// and End keys, and a click in the track steps by the page step, even where
// the desktop's style would jump the thumb to the pointer instead.

#include <QScrollBar>

namespace platform {

class StepScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit StepScrollBar(QWidget* parent = nullptr);
};

} // namespace platform
