#pragma once
// The main window's side of the tree class scenarios and of the import: a
// user's choice in its scenario list, its manager button, its import menu,
// and the scenario a loaded project shows.
#include <QStringList>

namespace kv {

class ImportHost;
class ImportSession;

// A user's choice in the main window's list: "NONE" hides the grid's class
// column, disables "View Tree Class Scenario " and empties the project's
// classes; a scenario shows and enables them, is copied into the project
// and, unless a scenario window is open, offered to the trees. Either way
// the crown calculation is needed. A scenario that fails the manager's check
// is refused with a message, the list going back to the project's scenario:
// false then, and nothing has changed.
bool MainScenarioChosen(ImportSession& session);

// The list, the grid's class column and the menu show "NONE"; the project's
// classes are left as they are.
void ShowNoScenario(ImportHost& host);

// The tree class step of loading a project: the main window's list filled
// and showing the project's scenario, the grid's class column and the menu
// following it, the picker filled from its classes. Nothing is copied or
// applied, and the project's classes stay as they are.
void ShowProjectScenario(ImportSession& session);

// The manager button: the manager shown while the dialog flag is set, then
// the picker refilled from the project's classes.
void OpenScenarioManagerFromMainWindow(ImportSession& session);

// The import menu: asks before adding to an existing tree list, prepares
// the dialog and shows it with the dialog flag set.
void ImportTreeListCommand(ImportSession& session);

// The plot identifier proposed for the next import: "1" for an empty tree
// list; after a whole number the next one above every whole-number plot
// identifier; after any other text the text whose last character follows
// (A gives B) and that no plot has yet. At most 3 characters.
QString NextPlotId(const QString& lastPlotId, const QStringList& plotIds);

}  // namespace kv
