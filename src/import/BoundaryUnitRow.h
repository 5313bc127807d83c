#pragma once
// The project's single analysis-area row, as the imports write it.
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

namespace kv {

// Sets the named columns (names from the program, never from input) of the
// BoundaryUnit row; raises when the project has no such row.
void UpdateBoundaryUnit(QSqlDatabase project, const QStringList& columns, const QVariantList& values);

// Its notes, empty when there are none.
QString BoundaryUnitNotes(QSqlDatabase project);

}  // namespace kv
