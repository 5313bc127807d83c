#pragma once
// What keeps a number typed or pasted into a box of the main window from
// ending a handler with an error: numbers beyond the range of a double are
// refused at the box, the boxes' handlers read numbers naming their box, and
// a handler whose result cannot be computed reports on the status line.
#include <functional>

class QLineEdit;
class QString;
class QWidget;

namespace kv {

// A text whose number lies beyond the range of a double ("1" and 309 zeros,
// "1e999"), typed or pasted, is refused: the box keeps what it held, and the
// status line names the box.
void RefuseNumbersBeyondRange(QLineEdit* box);

// The box as the user knows it: its accessible name, else the caption whose
// buddy it is, else its object name. The edit part of a list box is named
// by its list.
QString BoxCaption(const QWidget& box);

// The number the box's text begins with (0 when none); a number beyond the
// range of a double raises Overflow naming the box.
double BoxLeadingValue(const QWidget& box, const QString& text);
// The same for the text the box holds.
double BoxLeadingValue(const QLineEdit& box);

// Runs a change handler of `box`. A failure inside it (a result too large
// to compute or show) ends the handler and is shown on the status line
// naming the box; it never leaves the handler.
void GuardBoxHandler(const QWidget& box, const std::function<void()>& handler);

}  // namespace kv
