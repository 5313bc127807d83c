/*
 * Runs the crown calculation and the inventory check over the EditTrees table. Both build an
 * analysis area with ReadAnalysisArea. The calculation then computes it into the caller's unit,
 * and the check only validates a local one. The check passes HeightCap::None, while the
 * calculation uses the reading's default cap.
 */
#include "crown_run/CrownComputation.h"

#include <QSqlError>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "model/BoundaryUnit.h"

namespace kv {

// Raises FileAccess when the count fails or gives no row, so a returned 0 means an empty table.
long long TreeRowCount(QSqlDatabase db) {
    QSqlQuery count(db);
    if (!count.exec("SELECT COUNT(*) FROM EditTrees") || !count.next())
        RaiseError(err::FileAccess, "Unable to read the tree table: " + count.lastError().text().toStdString());
    return count.value(0).toLongLong();
}

TreeTableReading ComputeAnalysisArea(QSqlDatabase db, const AreaAssumptions& assumptions,
                                     const TreeSpecies& species, ComputationPrompts& prompts, bool superUserMode,
                                     std::unique_ptr<BoundaryUnit>& unit) {
    // The unit is replaced before reading, so a raise from ReadAnalysisArea or Compute leaves the
    // caller holding this run's partly built area.
    unit = std::make_unique<BoundaryUnit>();
    const TreeTableReading reading = ReadAnalysisArea(db, assumptions, species, *unit);
    // Set after the reading, because ReadAnalysisArea resets the unit to a fresh BoundaryUnit.
    unit->SuperUserMode = superUserMode;
    unit->Compute(species, prompts);
    return reading;
}

bool CheckInventory(QSqlDatabase db, const AreaAssumptions& assumptions, const TreeSpecies& species,
                    ComputationPrompts& prompts) {
    BoundaryUnit unit;
    const TreeTableReading reading = ReadAnalysisArea(db, assumptions, species, unit, HeightCap::None);
    // Only the first skipped row is named and the rest are counted. For example, three skipped
    // rows add " (and 2 more rows that give no tree)".
    if (!reading.Skipped.empty()) {
        const SkippedTreeRow& row = reading.Skipped.front();
        // A plot ID that is blank but not null gets its own error; a null one falls through to the
        // general message.
        if (!row.PlotID.isNull() && row.PlotID.trimmed().isEmpty())
            RaiseError(err::PlotWithoutIdentifier, "No Plot ID specified");
        std::string text = QString("Plot:%1 Tree: %2, %3").arg(row.PlotID, row.TreeNum, row.Reason).toStdString();
        if (reading.Skipped.size() > 1)
            text += " (and " + std::to_string(reading.Skipped.size() - 1) + " more rows that give no tree)";
        RaiseError(err::InvalidArgument, text);
    }
    return unit.Validate(species, prompts) != 0;
}

}  // namespace kv
