#pragma once
// Builds the analysis area of a crown calculation from the project's tree
// table and the crown factors page: one plot per plot identifier, one tree
// per row, in the order of plot and tree.
#include <vector>

#include <QSqlDatabase>
#include <QString>

#include "crown_run/AreaAssumptions.h"

namespace kv {

class BoundaryUnit;
class TreeSpecies;

// A row of the tree table that gave no tree, and why.
struct SkippedTreeRow {
    qint64 RowId = 0;  // EditTrees.ID
    QString PlotID;
    QString TreeNum;
    QString Reason;
};

struct TreeTableReading {
    // For the spotting DBH: sums over the rows of species not excluded.
    double DbhSum = 0;  // DBH x trees per acre
    double TpaSum = 0;
    std::vector<SkippedTreeRow> Skipped;
};

// Replaces `unit` by a new area with the assumptions and the trees of the
// table. Empty DBH, CutProportion, BolesLeftProportion, RottenProportion,
// CrownDia and TreeClass cells are set to 0 in the table itself. A row that
// cannot become a tree is left out and listed in the result. Raises when an
// assumption is not a number, the table cannot be read or repaired, or two
// plots get the same identifier; `unit` then holds what was built so far.
// The calculation takes a tree taller than 200 ft at 200 ft; a check of the
// inventory takes the height as typed, so that it can name the tree.
enum class HeightCap { At200Feet, None };
TreeTableReading ReadAnalysisArea(QSqlDatabase workCopy, const AreaAssumptions& assumptions,
                                  const TreeSpecies& species, BoundaryUnit& unit,
                                  HeightCap cap = HeightCap::At200Feet);

}  // namespace kv
