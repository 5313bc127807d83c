#pragma once
// The program-wide state that the main window and the commands share: the
// modes, the species catalogue, the analysis area of the last calculation
// and the fire behaviour run log. The program owns one and hands it to the
// main window when it builds it; commands reach it through that window.
#include <cstdint>
#include <memory>

#include "fire_run/store/RunLog.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

struct ProgramState {
    bool FireOnlyMode = false;
    bool SuperUserMode = false;
    bool OpenedFromCommandLine = false;
    // The override canopy base height kept with a tree-list project (ft, 0:
    // none); a crown calculation brings it back into the override list.
    int16_t StoredOverrideCBH = 0;

    // The built-in species and the user's additional species; start-up
    // fills it anew.
    TreeSpecies SpeciesCatalogue;
    // Replaced by every crown calculation and every validation.
    std::unique_ptr<BoundaryUnit> CurrentBoundaryUnit;

    RunLogState RunLog;
};

}  // namespace kv
