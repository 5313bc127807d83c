#pragma once
// The main window's image list: a picture for every toolbar key ("New",
// "Open", "Save", "Validate", "CalcCrown", "CalcFire", "Notes", "Log",
// "Exit", "Help") and the status line's "Info" and "Error", drawn by the
// program so that they look the same everywhere.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace kv {

// The keys of the list, in the order the toolbar takes them.
QStringList ToolbarImageKeys();

// The picture of a key; a null icon for a key the list does not hold.
QIcon ToolbarImage(const QString& key);

}  // namespace kv
