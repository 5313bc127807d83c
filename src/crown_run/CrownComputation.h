#pragma once
// The crown calculation and the inventory check over the project's tree
// table: the crown factors and the trees become an analysis area, which is
// computed or only checked.
#include <memory>

#include <QSqlDatabase>

#include "crown_run/AreaAssumptions.h"
#include "crown_run/TreeTableReader.h"

namespace kv {

class BoundaryUnit;
class ComputationPrompts;
class TreeSpecies;

// Rows of the tree table; raises when it cannot be read.
long long TreeRowCount(QSqlDatabase workCopy);

// Replaces `unit` by a new area at once (what reads it later sees this run's
// area even when the run fails), builds it from the tree table and computes
// it. Raises the errors of the reading, the checks and the computation.
TreeTableReading ComputeAnalysisArea(QSqlDatabase workCopy, const AreaAssumptions& assumptions,
                                     const TreeSpecies& species, ComputationPrompts& prompts, bool superUserMode,
                                     std::unique_ptr<BoundaryUnit>& unit);

// Builds an area of its own and runs only the checks; the area the program
// holds is not touched. Rows that give no tree are errors of the tree list
// here (the same rows the calculation leaves out). True when every check passed.
bool CheckInventory(QSqlDatabase workCopy, const AreaAssumptions& assumptions, const TreeSpecies& species,
                    ComputationPrompts& prompts);

}  // namespace kv
