#pragma once
// The tree class lookup database LUTreeClass3.mdb: the scenarios (Sets) and
// their classes (Classes) shared by all projects, the data steps of the
// scenario manager and the validation it runs before it closes.
#include <optional>
#include <vector>

#include <QSqlDatabase>
#include <QString>

#include "import/ImportWindow.h"
#include "import/TreeClassCheck.h"

namespace kv {

struct ScenarioEntry {
    QString text;
    int itemData = 0;  // the scenario's ID; 0 for "NONE"
};

// The entry of a scenario list that is current.
struct ScenarioChoice {
    int position = -1;  // -1: none; 0: "NONE"
    int id = 0;         // the scenario's ID; 0 for "NONE", -99 for one the lookup database lacks
    QString text;       // the text the list shows
};

// "NONE" then every scenario in table order.
std::vector<ScenarioEntry> ReadScenarioList(QSqlDatabase lookup);

// The entry to select after a refill: the first whose text equals `name`
// exactly (case counts), else "NONE" (0); -1 (nothing selected) while there
// is no scenario at all.
int ScenarioPosition(const std::vector<ScenarioEntry>& entries, const QString& name);

// Adding a scenario named `answer` as typed. None when the answer is empty;
// a name equal to an entry ("NONE" included) after trimming and without
// regard to case is refused with "Scenario name already exists". A new
// scenario starts with class 1.
struct AddScenarioOutcome {
    std::optional<int> newId;
    std::optional<QString> refusal;
};
AddScenarioOutcome AddScenario(QSqlDatabase lookup, const QString& answer,
                               const std::vector<ScenarioEntry>& entries);

// A default class (stage "D", all fractions 1) numbered by the count of the
// scenario's classes with it, so after a deletion a number can repeat.
void AddTreeClass(QSqlDatabase lookup, int setId);
void DeleteTreeClass(QSqlDatabase lookup, int classId);
// The scenario and its classes, together.
void DeleteScenario(QSqlDatabase lookup, int setId);

// The classes of scenario `setId` as stored, in table order.
std::vector<StoredTreeClass> ReadScenarioClasses(QSqlDatabase lookup, int setId);

// A scenario's classes read once and checked as a whole, `setName` naming
// it in the messages: the classes when they pass, else none and the fault
// (also when they cannot be read). What is applied is what was checked.
struct CheckedScenario {
    std::vector<StoredTreeClass> classes;
    std::optional<ScenarioFailure> fault;
};
CheckedScenario ReadCheckedScenario(QSqlDatabase lookup, int setId, const QString& setName);

// Checks every scenario in table order, its classes in class-number order;
// the first failure ends the check.
std::optional<ScenarioFailure> ValidateScenarios(QSqlDatabase lookup);

}  // namespace kv
