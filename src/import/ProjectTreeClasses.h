#pragma once
// The project's copy of its tree class scenario (table TreeClass) and the
// step of the imports that fills a new tree's crown class and fractions from it.
#include <array>
#include <optional>
#include <vector>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "import/TreeClassCheck.h"
#include "import/TreeRow.h"

namespace kv {

struct TreeClassRow {
    QString SetName;
    double treeclassid = 0;
    QString StructStage;  // as stored, trailing blanks kept
    // PropFoliage, Prop1hr, Prop10hr, Prop100hr, Prop1000hr.
    std::array<double, 5> fractions{};
};

// The rows in table order, as stored (for showing them).
std::vector<TreeClassRow> ReadProjectTreeClasses(QSqlDatabase project);

// The project's classes, read once and each checked as a class of a
// scenario is (its stage code and fractions), named by its SetName: every
// row in table order when all pass, else none and the first fault. The rows
// hold the values the check read.
struct CheckedProjectClasses {
    std::vector<TreeClassRow> rows;
    std::optional<ScenarioFailure> fault;
};
CheckedProjectClasses ReadCheckedProjectTreeClasses(QSqlDatabase project);

// The project's first class numbered `classNumber`, read once and checked:
// no row when the project lacks it, the fault in its place when it fails.
struct CheckedProjectClass {
    std::optional<TreeClassRow> row;
    std::optional<ScenarioFailure> fault;
};
CheckedProjectClass ReadCheckedProjectTreeClass(QSqlDatabase project, const QString& classNumber);

// What a refusal of the project's own classes tells the user: the fault,
// and how the classes are put right; never without an icon.
ScenarioFailure ProjectClassesRefusal(const ScenarioFailure& fault);

// The first row carrying the class number; none for a fractional number
// that no whole class number equals.
const TreeClassRow* FindTreeClass(const std::vector<TreeClassRow>& classes, double classNumber);

// Codes that were not found, each once, in the order first met.
class MissingClassCodes {
public:
    void Add(const QString& code);
    bool IsEmpty() const { return codes_.isEmpty(); }
    const QStringList& Codes() const { return codes_; }

private:
    QStringList codes_;
};

class ImportTreeClassStep {
public:
    // Inactive while the scenario in use reads "NONE"; otherwise the
    // project's classes are read and checked here, once.
    ImportTreeClassStep(QSqlDatabase project, const QString& scenarioInUse);
    // Why the project's classes may not be applied: then no tree may be
    // imported (the message to show; see ProjectClassesRefusal).
    const std::optional<ScenarioFailure>& Refusal() const { return refusal_; }
    // A found class replaces the crown class and, for a live tree, the
    // canopy fractions; a dead tree keeps its fractions of 0. Raises while
    // the classes are refused.
    void Apply(TreeRow& row, bool deadTree = false);
    const MissingClassCodes& Missing() const { return missing_; }

private:
    bool active_ = false;
    std::vector<TreeClassRow> classes_;
    std::optional<ScenarioFailure> refusal_;
    MissingClassCodes missing_;
};

// The box shown after an import when some class codes were not found.
QString ImportMissingClassesMessage(const MissingClassCodes& missing);

}  // namespace kv
