#pragma once
// Stores the results of a computed analysis area in the work copy: one Plots
// row per plot, one Trees row per tree record and one Segments row per canopy
// layer, and the area's assumptions in its BoundaryUnit row. A second
// calculation replaces the first; the notes of the area stay.
#include <QSqlDatabase>
#include <QString>

namespace kv {

class BoundaryUnit;

// Everything is written in one transaction: on failure the previous results
// are still there, and the failure is raised.
// cbhAdjustText and cbdAdjustText are the texts of the canopy base height and
// bulk density adjustment boxes.
void SaveCalculationResults(QSqlDatabase workCopy, const BoundaryUnit& unit,
                            const QString& cbhAdjustText, const QString& cbdAdjustText);

}  // namespace kv
