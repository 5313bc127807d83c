#pragma once
// The program-wide objects that every window shares: the species catalogue,
// the analysis area of the last calculation, and the paths fixed at start-up.
#include <QString>
#include <cstdint>
#include <memory>

namespace kv {

class TreeSpecies;
class BoundaryUnit;

struct ProgramObjects {
    std::unique_ptr<TreeSpecies> SpeciesCatalogue;
    std::unique_ptr<BoundaryUnit> CurrentBoundaryUnit;
    // 1: the open dialog offers version-2 project files (set at every start).
    int16_t AllowVersion2Files = 1;
    QString DataFolderPath;
    QString WorkCopyPath;
};

ProgramObjects& Shared();

// The catalogue in use; a new one with the built-in species when start-up
// has not made one yet.
TreeSpecies& SpeciesCatalogue();

}  // namespace kv
