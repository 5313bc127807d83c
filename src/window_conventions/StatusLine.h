#pragma once
// The main window's status line: every part of the program reports progress,
// information and errors there. The line lives on the main window; this
// service finds its panels by name so that any window can report without
// knowing the main window.
#include <QString>
#include <cstdint>

class QWidget;
class QPixmap;

namespace kv {

namespace status {
constexpr int16_t Information = 0;
constexpr int16_t Error = 1;           // red panel, white text, beep
constexpr int16_t Clear = 2;
constexpr int16_t PlainInformation = 99;  // information on the normal background
}  // namespace status

// The window that holds the text panels "lblStatus_<n>" and the icon panel
// "eleMessageIcon". Until one is set (and while it is hidden) ShowStatus
// changes nothing.
void SetStatusWindow(QWidget* mainWindow);
QWidget* StatusWindow();

// Shows `text` as a message of `kind`; see the status namespace. Other kinds
// change nothing but still repaint. Lets pending non-input events run once
// before it returns, so the message shows during a long command; clicks and
// keys wait, so no command starts inside the caller's.
void ShowStatus(int16_t kind, const QString& text);

// The pictures of the icon panel, by key "Info" or "Error".
QPixmap StatusIcon(const QString& key);

}  // namespace kv
