#pragma once
// The tree class scenario in the project: copying a scenario of the lookup
// database into the project's TreeClass table, rewriting the trees from that
// copy, and the entries of the scenario lists of the main window and the
// import dialog.
#include <optional>
#include <vector>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "import/ImportWindow.h"
#include "import/ScenarioLookup.h"

namespace kv {

// The scenario the project remembers: the SetName of its first TreeClass
// row; empty when it has none.
QString ProjectScenarioName(QSqlDatabase project);

// The class number picker's entries: every treeclassid in table order.
QStringList TreeClassPickerEntries(QSqlDatabase project);

// What copying a scenario into the project did.
struct ScenarioLoad {
    std::optional<QStringList> picker;       // the picker's new entries; none when nothing changed
    std::optional<ScenarioFailure> refusal;  // why nothing changed, to be shown to the user
};

// Leaves the project without classes, which is how it keeps "NONE"; needs
// no lookup database. The picker's new (empty) entries.
QStringList UseNoTreeClassScenario(QSqlDatabase project);

// Replaces the project's classes by those of scenario `setId`, each row
// named `shownName` (the text the main window's list shows); "NONE" (0) is
// UseNoTreeClassScenario. A negative id (a scenario the lookup database
// lacks) changes nothing and gives no picker. The scenario's classes are
// read once and checked as the manager checks a scenario; the rows copied
// are those checked. A scenario that fails is refused, naming its class and
// field, and changes nothing. One transaction.
ScenarioLoad LoadTreeClassScenario(QSqlDatabase project, QSqlDatabase lookup, int setId, const QString& shownName);

// When the tree table has rows, asks and on Yes rewrites every tree's crown
// class and canopy fractions from the project's classes (a tree of class 0,
// empty or not a number becomes class 1); the class codes not found are
// listed once afterwards. One transaction. Classes that fail the check are
// refused with a message before anything is asked. True when the trees
// were rewritten.
bool ApplyTreeClassScenario(QSqlDatabase project, ImportPrompts& prompts);

// A scenario list's entries and the text it shows.
struct ScenarioComboFill {
    std::vector<ScenarioEntry> entries;
    QString shownText;
};
// "NONE", the scenarios of `sets` (as ReadScenarioList gives them, "NONE"
// first), and `text` with item data -99 when it names none of them.
ScenarioComboFill FillScenarioCombo(const std::vector<ScenarioEntry>& sets, const QString& text);

// The first entry whose text equals `text` exactly, else the first whose
// text equals it without regard to case and surrounding blanks; -1 (no
// entry current) when none does, never an unrelated scenario.
int SelectComboItemByText(const std::vector<ScenarioEntry>& entries, const QString& text);

}  // namespace kv
