#pragma once
// A window's or a frame's background colour, painted rather than given as a
// palette.
//
// A palette set on a widget gives every widget inside it a palette of its
// own, with a fresh cache key each time a window is built. Qt's style keys
// the pixmaps of its buttons and scroll bars by that key and keeps the key
// texts for good, so each new window added to the cache for the program's
// whole run. Painted, the background leaves the children on the
// application's one palette, and a new window reuses what the last one drew.

#include <QColor>

class QWidget;

namespace platform {

// Fills w's background with colour at every paint, under w's own drawing.
// A second call changes the colour.
void setPlainBackground(QWidget* w, const QColor& colour);

// The colour given to w; invalid when none was.
QColor plainBackground(const QWidget* w);

} // namespace platform
