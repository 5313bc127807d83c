#pragma once
// The keyboard of a pick list shown over a grid cell. While the list is
// open it holds the keys, and the keys it does not use reach no window
// behind it (a dialog's default button): Enter takes the highlighted entry
// as a click on it does, Escape closes it without a choice, and Tab and
// Shift+Tab close it without a choice and move on in the grid as they do
// there. A list closed by the user's choice gives the keys back to its grid,
// on the cell it was opened for; a list that loses the focus to another
// control hides.
#include <functional>

class QListWidget;
class QWidget;

namespace kv {

// Watches the keys and the focus of `list`. Enter hands `take` the
// highlighted row, which writes it and closes the list (LeavePickList);
// with nothing highlighted Enter closes the list as Escape does.
void WatchPickListKeys(QListWidget* list, QWidget* grid, std::function<void(int row)> take);

// The list closed by the user (a choice, Enter, Escape): `grid` takes the
// keys again.
void LeavePickList(QListWidget* list, QWidget* grid);

// The list closed by something else (the grid scrolled, a menu opened, the
// grid shows other rows): `grid` takes the keys only when the list held them.
void HidePickList(QListWidget* list, QWidget* grid);

}  // namespace kv
