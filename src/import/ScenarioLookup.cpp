/*
 * Reads, changes and checks the scenarios (Sets) and their classes (Classes) in the tree class
 * lookup database. ReadScenarioList builds the list entries with "NONE" first. AddScenario,
 * AddTreeClass and the two delete functions change the tables; AddScenario and DeleteScenario each
 * work inside one InTransaction call. ReadCheckedScenario reads a scenario's classes once and runs
 * ScenarioClassesFault on them, and ValidateScenarios does this for every scenario until one
 * fails.
 */
#include "import/ScenarioLookup.h"

#include <QDateTime>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "import/BoundSql.h"

namespace kv {

std::vector<ScenarioEntry> ReadScenarioList(QSqlDatabase lookup) {
    // Each scenario's entry carries its Sets ID as item data, after "NONE" with 0.
    std::vector<ScenarioEntry> entries{{"NONE", 0}};
    QSqlQuery query = RunBound(lookup, "SELECT ID, SetName FROM Sets ORDER BY ID");
    while (query.next()) entries.push_back({query.value(1).toString(), query.value(0).toInt()});
    return entries;
}

int ScenarioPosition(const std::vector<ScenarioEntry>& entries, const QString& name) {
    // Only "NONE", or nothing at all, means there is no scenario, so nothing is selected.
    if (entries.size() < 2) return -1;
    // The search starts at 1 so a name never matches "NONE"; with entries NONE, Pine, Oak, the
    // name "Oak" gives 2 and "oak" gives 0.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].text == name) return static_cast<int>(i);
    return 0;
}

AddScenarioOutcome AddScenario(QSqlDatabase lookup, const QString& answer,
                               const std::vector<ScenarioEntry>& entries) {
    AddScenarioOutcome outcome;
    // An empty answer gives neither an ID nor a refusal.
    if (answer.isEmpty()) return outcome;
    const QString wanted = answer.trimmed().toUpper();
    // Duplicates are judged against the entries passed in, not reread from the database.
    for (const ScenarioEntry& entry : entries) {
        if (entry.text.trimmed().toUpper() == wanted) {
            outcome.refusal = "Scenario name already exists";
            return outcome;
        }
    }
    // The new set and its first class are written inside the same InTransaction call.
    InTransaction(lookup, [&] {
        const QSqlQuery insert = RunBound(lookup, "INSERT INTO Sets (SetName, DateCreated) VALUES (?, ?)",
                                          {answer, QDateTime::currentDateTime().toString(Qt::ISODate)});
        outcome.newId = insert.lastInsertId().toInt();
        AddTreeClass(lookup, *outcome.newId);
    });
    return outcome;
}

void AddTreeClass(QSqlDatabase lookup, int setId) {
    // One above the highest number, so that a class added after a deletion
    // never repeats a number the scenario already has.
    QSqlQuery highest = RunBound(lookup, "SELECT MAX(CAST(treeclassid AS INTEGER)) FROM Classes WHERE SetID = ?",
                                 {setId});
    // MAX over no classes is NULL, which reads as 0, so a new scenario's first class is 1; classes
    // 1, 2 and 5 give 6; a stored "3.7" counts as 3 after the cast.
    const int number = (highest.next() ? highest.value(0).toInt() : 0) + 1;
    // The read is finished before the insert into the same table.
    highest.finish();
    RunBound(lookup,
             "INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
             "Prop100hr, Prop1000hr) VALUES (?, ?, 'D', 1, 1, 1, 1, 1)",
             {setId, number});
}

// `classId` is the row's ID in Classes, not its treeclassid.
void DeleteTreeClass(QSqlDatabase lookup, int classId) {
    RunBound(lookup, "DELETE FROM Classes WHERE ID = ?", {classId});
}

void DeleteScenario(QSqlDatabase lookup, int setId) {
    InTransaction(lookup, [&] {
        // Both deletes run inside one InTransaction call and remove the set and every class whose
        // SetID points at it.
        RunBound(lookup, "DELETE FROM Sets WHERE ID = ?", {setId});
        RunBound(lookup, "DELETE FROM Classes WHERE SetID = ?", {setId});
    });
}

namespace {

struct SetRow {
    int id;
    QString name;
};

// A failure to read Sets is reported with a Critical icon and the error's description.
ScenarioFailure SetsUnreadable(const KavarinError& error) {
    return ScenarioFailure{"Error - the Tree Class Scenarios cannot be read:\n" +
                               QString::fromStdString(error.Description()),
                           MessageIcon::Critical};
}

}  // namespace

std::vector<StoredTreeClass> ReadScenarioClasses(QSqlDatabase lookup, int setId) {
    QSqlQuery query =
        RunBound(lookup, "SELECT " + StoredTreeClassColumns + " FROM Classes WHERE SetID = ? ORDER BY ID", {setId});
    std::vector<StoredTreeClass> classes;
    while (query.next()) classes.push_back(StoredTreeClassAt(query));
    return classes;
}

CheckedScenario ReadCheckedScenario(QSqlDatabase lookup, int setId, const QString& setName) {
    CheckedScenario scenario;
    try {
        scenario.classes = ReadScenarioClasses(lookup, setId);
    } catch (const KavarinError& error) {
        // Classes that cannot be read are a read error, not a scenario
        // without classes.
        scenario.fault = ScenarioFailure{"Error - Set: " + setName + "\n the tree class records cannot be read: " +
                                             QString::fromStdString(error.Description()),
                                         MessageIcon::Critical};
        return scenario;
    }
    scenario.fault = ScenarioClassesFault(setName, scenario.classes);
    // A failed check clears the classes, so a caller gets classes only when there is no fault.
    if (scenario.fault) scenario.classes.clear();
    return scenario;
}

std::optional<ScenarioFailure> ValidateScenarios(QSqlDatabase lookup) {
    std::vector<SetRow> sets;
    try {
        // All sets are read before any scenario is checked; only a KavarinError becomes a message
        // here.
        QSqlQuery query = RunBound(lookup, "SELECT ID, SetName FROM Sets ORDER BY ID");
        while (query.next()) sets.push_back({query.value(0).toInt(), query.value(1).toString()});
    } catch (const KavarinError& error) {
        return SetsUnreadable(error);
    }
    for (const SetRow& set : sets)
        if (std::optional<ScenarioFailure> fault = ReadCheckedScenario(lookup, set.id, set.name).fault) return fault;
    return std::nullopt;
}

}  // namespace kv
