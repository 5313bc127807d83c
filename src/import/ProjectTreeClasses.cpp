#include "import/ProjectTreeClasses.h"

#include <QSqlQuery>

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
        row.treeclassid = query.value(1).toDouble();
        row.StructStage = query.value(2).toString();
        for (int i = 0; i < 5; ++i) row.fractions[i] = query.value(3 + i).toDouble();
        rows.push_back(row);
    }
    return rows;
}

const TreeClassRow* FindTreeClass(const std::vector<TreeClassRow>& classes, double classNumber) {
    for (const TreeClassRow& row : classes)
        if (row.treeclassid == classNumber) return &row;
    return nullptr;
}

void MissingClassCodes::Add(const QString& code) {
    if (!codes_.contains(code)) codes_ << code;
}

ImportTreeClassStep::ImportTreeClassStep(QSqlDatabase project, const QString& scenarioInUse)
    : active_(scenarioInUse.compare("NONE", Qt::CaseInsensitive) != 0) {
    if (active_) classes_ = ReadProjectTreeClasses(project);
}

void ImportTreeClassStep::Apply(TreeRow& row, bool deadTree) {
    if (!active_) return;
    const TreeClassRow* found = FindTreeClass(classes_, row.TreeClass);
    if (!found) {
        missing_.Add(QString::fromStdString(PlainNumberText(row.TreeClass)));
        return;
    }
    row.CrownClass = found->StructStage;
    if (!deadTree) row.Canopy = found->fractions;
}

QString ImportMissingClassesMessage(const MissingClassCodes& missing) {
    QStringList lines{"The Tree Class Scenario table you used for this import file",
                      "does not contain the following Tree Class codes found in", "this import file: ", ""};
    lines << missing.Codes();
    lines << ""
          << "You can define and apply the above codes in the Tree Class Scenario manager."
          << "If desired, refer to the user guide.";
    return lines.join('\n');
}

}  // namespace kv
