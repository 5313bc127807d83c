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
    QSqlQuery count = RunBound(lookup, "SELECT COUNT(*) FROM Classes WHERE SetID = ?", {setId});
    const int number = (count.next() ? count.value(0).toInt() : 0) + 1;
    count.finish();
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

bool IsFoliageFraction(const QVariant& value) {
    if (value.isNull()) return false;
    const double fraction = LeadingValue(value.toString().toStdString());
    return fraction >= 0 && fraction <= 2;
}

struct SetRow {
    int id;
    QString name;
};

}  // namespace

std::optional<ScenarioFailure> ValidateScenarios(QSqlDatabase lookup) {
    std::vector<SetRow> sets;
    {
        QSqlQuery query = RunBound(lookup, "SELECT ID, SetName FROM Sets ORDER BY ID");
        while (query.next()) sets.push_back({query.value(0).toInt(), query.value(1).toString()});
    }
    for (const SetRow& set : sets) {
        const QString where = "Error - Set: " + set.name;
        bool hasClasses = false;
        try {
            QSqlQuery classes = RunBound(
                lookup, "SELECT treeclassid, StructStage, PropFoliage FROM Classes WHERE SetID = ? ORDER BY treeclassid",
                {set.id});
            while (classes.next()) {
                hasClasses = true;
                const QString classNumber = classes.value(0).toString();
                if (classes.value(1).isNull() || !IsStructStage(classes.value(1).toString()))
                    return ScenarioFailure{where + ", Class: " + classNumber + "\n invalid Stuctual Stage code",
                                           MessageIcon::Exclamation};
                if (!IsFoliageFraction(classes.value(2)))
                    return ScenarioFailure{
                        where + ", Class: " + classNumber + "\n Fraction Foliage must be 0 to 2", MessageIcon::None};
            }
        } catch (const KavarinError&) {
            // A scenario whose classes cannot be read counts as one without classes.
            hasClasses = false;
        }
        if (!hasClasses) return ScenarioFailure{where + "\n has no tree class records", MessageIcon::Exclamation};
    }
    return std::nullopt;
}

}  // namespace kv
