/*
 * Keeps one process-wide ProgramObjects, created on first use, and builds the species catalogue
 * the first time it is asked for, so callers receive a usable catalogue.
 */
#include "app/services/ProgramObjects.h"

#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

ProgramObjects& Shared() {
    static ProgramObjects objects;
    return objects;
}

TreeSpecies& SpeciesCatalogue() {
    ProgramObjects& objects = Shared();
    if (!objects.SpeciesCatalogue) objects.SpeciesCatalogue = std::make_unique<TreeSpecies>();
    return *objects.SpeciesCatalogue;
}

}  // namespace kv
