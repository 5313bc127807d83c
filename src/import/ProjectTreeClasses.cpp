/*
 * Reads the project's TreeClass table, either as stored for display or checked row by row, and
 * applies its classes to trees during an import. ImportTreeClassStep reads and checks the classes
 * once, in its constructor, and keeps them along with any fault. Each Apply then looks a tree's
 * number up with FindTreeClass. Numbers it cannot find go into MissingClassCodes, which
 * ImportMissingClassesMessage turns into the box shown afterwards.
 */
#include "import/ProjectTreeClasses.h"

#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/BoundSql.h"

namespace kv {

std::vector<TreeClassRow> ReadProjectTreeClasses(QSqlDatabase project) {
    QSqlQuery query = RunBound(
        project,
        "SELECT SetName, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, "
        "Prop1000hr FROM TreeClass ORDER BY ID");
    std::vector<TreeClassRow> rows;
    while (query.next()) {
        TreeClassRow row;
        row.SetName = query.value(0).toString();
        // These values are converted without any check, so a treeclassid or fraction that is not a
        // number reads as 0.
        row.treeclassid = query.value(1).toDouble();
        row.StructStage = query.value(2).toString();
        for (int i = 0; i < 5; ++i) row.fractions[i] = query.value(3 + i).toDouble();
        rows.push_back(row);
    }
    return rows;
}

namespace {

// A class that passed the check, with the values the check read.
TreeClassRow CheckedRow(const QString& setName, const StoredTreeClass& stored) {
    TreeClassRow row;
    row.SetName = setName;
    row.treeclassid = stored.treeclassid.toDouble();
    row.StructStage = stored.StructStage.toString();
    for (int i = 0; i < 5; ++i) row.fractions[i] = *CrownFraction(stored.fractions[i]);
    return row;
}

// SetName is column 0 and the stored class's columns start at 1, which is why StoredTreeClassAt is
// given 1.
const QString CheckedColumns = "SELECT SetName, " + StoredTreeClassColumns + " FROM TreeClass";

}  // namespace

CheckedProjectClasses ReadCheckedProjectTreeClasses(QSqlDatabase project) {
    CheckedProjectClasses classes;
    QSqlQuery query = RunBound(project, CheckedColumns + " ORDER BY ID");
    while (query.next()) {
        const QString setName = query.value(0).toString();
        const StoredTreeClass stored = StoredTreeClassAt(query, 1);
        // The first fault ends the read and empties the rows, so a caller gets either every class
        // or none.
        if ((classes.fault = TreeClassFault(setName, stored))) {
            classes.rows.clear();
            return classes;
        }
        classes.rows.push_back(CheckedRow(setName, stored));
    }
    return classes;
}

CheckedProjectClass ReadCheckedProjectTreeClass(QSqlDatabase project, const QString& classNumber) {
    CheckedProjectClass found;
    // The class number is bound as text and compared with treeclassid; when several rows carry it,
    // the lowest ID wins.
    QSqlQuery query = RunBound(project, CheckedColumns + " WHERE treeclassid = ? ORDER BY ID LIMIT 1", {classNumber});
    // With no matching row, the result holds neither a row nor a fault.
    if (!query.next()) return found;
    const QString setName = query.value(0).toString();
    const StoredTreeClass stored = StoredTreeClassAt(query, 1);
    found.fault = TreeClassFault(setName, stored);
    if (!found.fault) found.row = CheckedRow(setName, stored);
    return found;
}

ScenarioFailure ProjectClassesRefusal(const ScenarioFailure& fault) {
    return {fault.message +
                "\n\nThe project's tree classes have not been applied: choose their scenario again in "
                "\"Use Tree Class Scenario\".",
            fault.icon == MessageIcon::None ? MessageIcon::Exclamation : fault.icon};
}

const TreeClassRow* FindTreeClass(const std::vector<TreeClassRow>& classes, double classNumber) {
    for (const TreeClassRow& row : classes)
        if (row.treeclassid == classNumber) return &row;
    return nullptr;
}

void MissingClassCodes::Add(const QString& code) {
    // A linear search keeps each code once, in the order first met; codes are compared as exact
    // text.
    if (!codes_.contains(code)) codes_ << code;
}

ImportTreeClassStep::ImportTreeClassStep(QSqlDatabase project, const QString& scenarioInUse)
    : active_(scenarioInUse.compare("NONE", Qt::CaseInsensitive) != 0) {
    if (!active_) return;
    CheckedProjectClasses checked = ReadCheckedProjectTreeClasses(project);
    classes_ = std::move(checked.rows);
    refusal_ = checked.fault;
}

void ImportTreeClassStep::Apply(TreeRow& row, bool deadTree) {
    if (!active_) return;
    // While the classes are refused, every Apply raises ValueOutOfRange with the refusal's
    // message, so an import that skipped Refusal() still stops at its first tree.
    if (refusal_) RaiseError(err::ValueOutOfRange, ProjectClassesRefusal(*refusal_).message.toStdString());
    const TreeClassRow* found = FindTreeClass(classes_, row.TreeClass);
    // A class that is not found leaves the row unchanged; its number is recorded as
    // PlainNumberText writes it.
    if (!found) {
        missing_.Add(QString::fromStdString(PlainNumberText(row.TreeClass)));
        return;
    }
    row.CrownClass = found->StructStage;
    // Every found tree gets the crown class, but a dead tree's canopy fractions stay as they came.
    if (!deadTree) row.Canopy = found->fractions;
}

QString ImportMissingClassesMessage(const MissingClassCodes& missing) {
    QStringList lines{"The Tree Class Scenario table you used for this import file",
                      "does not contain the following Tree Class codes found in", "this import file: ", ""};
    lines << missing.Codes();
    lines << ""
          << "You can define and apply the above codes in the Tree Class Scenario manager."
          << "If desired, refer to the user guide.";
    // The empty strings in the list become blank lines once the lines are joined.
    return lines.join('\n');
}

}  // namespace kv
