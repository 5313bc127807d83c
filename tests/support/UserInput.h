#pragma once
// A user's hands for tests of windows. The mouse clicks a control where it is
// drawn; keys go to whatever holds the keyboard focus; a list is opened and its
// entry picked by keys; a menu item is reached by opening its menu from the
// bar. Each step fails the test, saying why, where a user could not take it:
// the control hidden, disabled, covered, outside its window, the focus
// elsewhere. Every function returns whether the step could be taken.
#include <QPoint>
#include <QString>

class QAbstractItemView;
class QAction;
class QComboBox;
class QHeaderView;
class QListWidget;
class QModelIndex;
class QTabWidget;
class QWidget;

namespace kv::test {

// Why a click at `at` (in the control's own coordinates) would not reach the
// control; empty when it would.
QString WhyUnreachable(const QWidget* control, QPoint at);

// Shows a window the test made itself, as the program shows its own: on the
// screen and active.
bool ShowWindow(QWidget* window);

// Makes the window holding `control` the active one, as a click-to-focus
// window manager does when the user clicks into it.
bool Activate(QWidget* control);

// A left click at `at` in the control. A button must take the click.
bool ClickAt(QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers = {});
bool DoubleClickAt(QWidget* control, QPoint at);
// A button clicked where it takes clicks (the box of a check box or option
// button, the centre of others); any other control at its centre.
bool Click(QWidget* control);

// The tab of `page` clicked. The program may refuse the switch.
bool ClickTab(QTabWidget* tabs, int page);
// The tabs of every page that holds `control` clicked, the outermost first.
bool ShowPagesOf(QWidget* control);
// The cell of `index` clicked (scrolled into view first, as a user scrolls).
bool ClickItem(QAbstractItemView* view, const QModelIndex& index, Qt::KeyboardModifiers modifiers = {});
// The entry of a list with this text clicked; fails when the list has none.
bool ClickListItem(QListWidget* list, const QString& text);
// The first shown cell of `row`.
bool ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {});
// The heading of `section` clicked on the header's viewport; fails when the
// header takes no click there.
bool ClickHeading(QHeaderView* header, int section);

// A key pressed and released `times` times, going where the user's keys go:
// the open pop-up, else the control with the focus.
bool PressKey(int key, Qt::KeyboardModifiers modifiers = {}, int times = 1);
// Text typed key by key, each to whatever has the focus then.
bool TypeKeys(const QString& text);
// The control that has the keyboard focus, for messages.
QString FocusHolder();

// The box (line edit, editable list, spin box, text area) clicked into, its text
// selected by keys and deleted, and `text` typed. Fails when the click leaves
// the focus elsewhere, the box is read-only, or a key typed reaches another
// control.
bool TypeInto(QWidget* box, const QString& text);

// The list opened by a click (on its arrow when it is editable), the entry
// reached by arrow keys and taken with Enter.
bool ChooseEntry(QComboBox* list, const QString& entry);

// A menu item chosen as a user does: its menu opened from the menu bar (and
// its submenus from their items) and the item clicked; an item of the bar
// itself clicked on the bar; a toolbar key clicked. Fails when the item is
// not shown or not enabled where the user looks.
bool ChooseMenuItem(QAction* item);
// The button of a toolbar that shows `key`.
bool ClickToolbarKey(QAction* key);

}  // namespace kv::test
