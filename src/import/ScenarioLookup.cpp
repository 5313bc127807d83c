#include "import/ScenarioLookup.h"

#include <QDateTime>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/BoundSql.h"

namespace kv {

std::vector<ScenarioEntry> ReadScenarioList(QSqlDatabase lookup) {
    std::vector<ScenarioEntry> entries{{"NONE", 0}};
    QSqlQuery query = RunBound(lookup, "SELECT ID, SetName FROM Sets ORDER BY ID");
    while (query.next()) entries.push_back({query.value(1).toString(), query.value(0).toInt()});
    return entries;
}

int ScenarioPosition(const std::vector<ScenarioEntry>& entries, const QString& name) {
    if (entries.size() < 2) return -1;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].text == name) return static_cast<int>(i);
    return 0;
}

AddScenarioOutcome AddScenario(QSqlDatabase lookup, const QString& answer,
                               const std::vector<ScenarioEntry>& entries) {
    AddScenarioOutcome outcome;
    if (answer.isEmpty()) return outcome;
    const QString wanted = answer.trimmed().toUpper();
    for (const ScenarioEntry& entry : entries) {
        if (entry.text.trimmed().toUpper() == wanted) {
            outcome.refusal = "Scenario name already exists";
            return outcome;
        }
    }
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
    const int number = (highest.next() ? highest.value(0).toInt() : 0) + 1;
    highest.finish();
    RunBound(lookup,
             "INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
             "Prop100hr, Prop1000hr) VALUES (?, ?, 'D', 1, 1, 1, 1, 1)",
             {setId, number});
}

void DeleteTreeClass(QSqlDatabase lookup, int classId) {
    RunBound(lookup, "DELETE FROM Classes WHERE ID = ?", {classId});
}

void DeleteScenario(QSqlDatabase lookup, int setId) {
    InTransaction(lookup, [&] {
        RunBound(lookup, "DELETE FROM Sets WHERE ID = ?", {setId});
        RunBound(lookup, "DELETE FROM Classes WHERE SetID = ?", {setId});
    });
}

namespace {

bool IsStructStage(const QString& code) {
    const QString stage = code.trimmed().toUpper();
    return stage == "D" || stage == "CD" || stage == "I" || stage == "S";
}

// A fraction of the crown: a finite number from 0 to 2, the whole of the
// stored value. A text such as "1x", "inf" or "nan" is no fraction: the
// trees would take it as 0, infinity or nothing.
bool IsCrownFraction(const QVariant& value) {
    if (value.isNull()) return false;
    const std::optional<double> fraction = TryStrictValue(value.toString().toStdString());
    return fraction && *fraction >= 0 && *fraction <= 2;
}

// The fractions in the order they are read and checked, as their messages
// name them.
constexpr const char* kFractionWords[] = {"Foliage", "1 Hour", "10 Hour", "100 Hour", "1000 Hour"};

struct SetRow {
    int id;
    QString name;
};

// The first fault of one scenario's classes, in class-number order.
std::optional<ScenarioFailure> ClassFault(QSqlDatabase lookup, const SetRow& set) {
    const QString where = "Error - Set: " + set.name;
    QSqlQuery classes = RunBound(lookup,
                                 "SELECT treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, "
                                 "Prop1000hr FROM Classes WHERE SetID = ? ORDER BY treeclassid",
                                 {set.id});
    bool hasClasses = false;
    QStringList numbers;
    while (classes.next()) {
        hasClasses = true;
        const QString classNumber = classes.value(0).toString();
        const QString at = where + ", Class: " + classNumber;
        if (classes.value(1).isNull() || !IsStructStage(classes.value(1).toString()))
            return ScenarioFailure{at + "\n invalid Stuctual Stage code", MessageIcon::Exclamation};
        for (int i = 0; i < 5; ++i)
            if (!IsCrownFraction(classes.value(2 + i)))
                return ScenarioFailure{at + "\n Fraction " + kFractionWords[i] + " must be 0 to 2",
                                       MessageIcon::None};
        // A tree's class number picks one class: two classes of one number
        // would leave it to chance which one a tree gets.
        const QString number = QString::fromStdString(PlainNumberText(LeadingValue(classNumber.toStdString())));
        if (numbers.contains(number))
            return ScenarioFailure{at + "\n Tree Class number used more than once", MessageIcon::Exclamation};
        numbers << number;
    }
    if (!hasClasses) return ScenarioFailure{where + "\n has no tree class records", MessageIcon::Exclamation};
    return std::nullopt;
}

// The set's check; classes that cannot be read are a read error, not a
// scenario without classes.
std::optional<ScenarioFailure> SetFault(QSqlDatabase lookup, const SetRow& set) {
    try {
        return ClassFault(lookup, set);
    } catch (const KavarinError& error) {
        return ScenarioFailure{"Error - Set: " + set.name + "\n the tree class records cannot be read: " +
                                   QString::fromStdString(error.Description()),
                               MessageIcon::Critical};
    }
}

ScenarioFailure SetsUnreadable(const KavarinError& error) {
    return ScenarioFailure{"Error - the Tree Class Scenarios cannot be read:\n" +
                               QString::fromStdString(error.Description()),
                           MessageIcon::Critical};
}

}  // namespace

std::optional<ScenarioFailure> ValidateScenarios(QSqlDatabase lookup) {
    std::vector<SetRow> sets;
    try {
        QSqlQuery query = RunBound(lookup, "SELECT ID, SetName FROM Sets ORDER BY ID");
        while (query.next()) sets.push_back({query.value(0).toInt(), query.value(1).toString()});
    } catch (const KavarinError& error) {
        return SetsUnreadable(error);
    }
    for (const SetRow& set : sets)
        if (std::optional<ScenarioFailure> fault = SetFault(lookup, set)) return fault;
    return std::nullopt;
}

std::optional<ScenarioFailure> ValidateScenario(QSqlDatabase lookup, int setId) {
    if (setId <= 0) return std::nullopt;
    SetRow set{setId, QString()};
    try {
        QSqlQuery query = RunBound(lookup, "SELECT SetName FROM Sets WHERE ID = ?", {setId});
        if (!query.next()) return std::nullopt;
        set.name = query.value(0).toString();
    } catch (const KavarinError& error) {
        return SetsUnreadable(error);
    }
    return SetFault(lookup, set);
}

}  // namespace kv
