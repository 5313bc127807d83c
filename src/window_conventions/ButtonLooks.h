#pragma once
// The looks of the command buttons: a hover look while the mouse is over a
// button, a normal look otherwise, and a short flash when a button that
// closes a dialog is pressed.
class QPushButton;
class QWidget;

namespace kv {

void HighlightButton(QPushButton* button);
void UnhighlightButton(QPushButton* button);

// Shows the pressed look for 0.25 s, then the normal look (normalAfter) or
// the hover look. Painting and timers go on during the pause, but clicks and
// keys wait until it is over, so no command runs inside the caller's. Returns
// false, at once and without a flash, when the button is already flashing:
// the caller then ignores the click.
bool FlashButton(QPushButton* button, bool normalAfter);

// The length of the flash in milliseconds.
constexpr int kFlashMilliseconds = 250;

// Gives one button the normal look and the hover look while the mouse is
// over it.
void ConnectButtonLook(QPushButton* button);
// The same for every push button of `form`.
void ConnectButtonLooks(QWidget* form);

}  // namespace kv
