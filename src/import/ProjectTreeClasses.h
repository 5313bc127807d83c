#pragma once
// The project's copy of its tree class scenario (table TreeClass) and the
// step of the imports that fills a new tree's crown class and fractions from it.
#include <array>
#include <vector>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "import/TreeRow.h"

namespace kv {

struct TreeClassRow {
    QString SetName;
    double treeclassid = 0;
    QString StructStage;  // as stored, trailing blanks kept
    // PropFoliage, Prop1hr, Prop10hr, Prop100hr, Prop1000hr.
    std::array<double, 5> fractions{};
};

// The rows in table order.
std::vector<TreeClassRow> ReadProjectTreeClasses(QSqlDatabase project);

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
    // Inactive while the scenario in use reads "NONE".
    ImportTreeClassStep(QSqlDatabase project, const QString& scenarioInUse);
    // A found class replaces the crown class and, for a live tree, the
    // canopy fractions; a dead tree keeps its fractions of 0.
    void Apply(TreeRow& row, bool deadTree = false);
    const MissingClassCodes& Missing() const { return missing_; }

private:
    bool active_ = false;
    std::vector<TreeClassRow> classes_;
    MissingClassCodes missing_;
};

// The box shown after an import when some class codes were not found.
QString ImportMissingClassesMessage(const MissingClassCodes& missing);

}  // namespace kv
