#pragma once
// Controls that float over the main window (the calendar, the pop-up pickers
// of the grid) belong to the page that owns them but are drawn over the
// whole window, so that no frame clips them.
#include <QPoint>

class QWidget;

namespace kv {

// Moves `floating` onto the top-level window of `anchor` (keeping its object
// name and state), places its top left corner at `offset` from anchor's top
// left corner, shows it and brings it to the front.
void FloatOverWindow(QWidget* floating, QWidget* anchor, QPoint offset);

}  // namespace kv
