#pragma once
// The check a tree class passes before any tree takes it, wherever it is
// kept: a scenario of the lookup database's Classes or the project's own
// TreeClass table. A class is read once as stored, checked, and only what
// was checked is applied.
#include <array>
#include <optional>
#include <vector>

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "import/ImportWindow.h"

namespace kv {

struct ScenarioFailure {
    QString message;
    MessageIcon icon = MessageIcon::Exclamation;
};

// A class as stored, before any value is converted.
struct StoredTreeClass {
    QVariant treeclassid;
    QVariant StructStage;
    // PropFoliage, Prop1hr, Prop10hr, Prop100hr, Prop1000hr.
    std::array<QVariant, 5> fractions;
};

// The columns a StoredTreeClass is read from, in its order.
inline const QString StoredTreeClassColumns =
    QStringLiteral("treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, Prop100hr, Prop1000hr");
// The class in the current row of `query`, its columns from `first` on.
StoredTreeClass StoredTreeClassAt(const QSqlQuery& query, int first = 0);

// A fraction of the crown: a finite number from 0 to 2, the whole of the
// stored value. None for a text such as "1x", "inf" or "nan", which the
// trees would take as 0, infinity or nothing.
std::optional<double> CrownFraction(const QVariant& stored);

// The first fault of one class of the scenario `setName`: its stage code,
// then its fractions in order. Nothing when the class is sound.
std::optional<ScenarioFailure> TreeClassFault(const QString& setName, const StoredTreeClass& treeClass);

// The first fault of a whole scenario: each class in class-number order, no
// number used twice, at least one class.
std::optional<ScenarioFailure> ScenarioClassesFault(const QString& setName,
                                                    const std::vector<StoredTreeClass>& classes);

}  // namespace kv
