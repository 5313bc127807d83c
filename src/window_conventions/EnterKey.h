#pragma once
// What Enter presses in a dialog. Left to itself, Qt makes the first push
// button of a dialog its default button and keeps any button that once held
// the focus as the default, so Enter typed into a box or a list could press
// whichever button came first, even one that deletes. Each dialog names the
// harmless button it is for (OK, Close, Import): Enter pressed where nothing
// takes the key itself presses that one, or no button when there is none. A
// button holding the focus is pressed by its Enter, except the buttons that
// delete or replace the user's work: Enter never presses those.
#include <initializer_list>

class QAbstractItemView;
class QDialog;
class QPushButton;

namespace kv {

void SetEnterButton(QDialog* dialog, QPushButton* enterButton,
                    std::initializer_list<QPushButton*> neverByEnter = {});

// Enter in `list` acts on its current entry (its `activated` signal) and goes
// no further: it presses no button of the window.
void KeepEnterInList(QAbstractItemView* list);

}  // namespace kv
