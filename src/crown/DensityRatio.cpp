/*
 * Checks that a species' surrogate is listed and has a wood density above 0, and gives the
 * species' density as a ratio to its surrogate's.
 */
#include "crown/DensityRatio.h"

#include "model/TreeSpecies.h"

namespace kv {

std::optional<std::string> SurrogateProblem(const Species& entry, const TreeSpecies& species) {
    const Species* surrogate = species.Item(entry.Surrogate);
    if (!surrogate)
        return "Surrogate " + entry.Surrogate + " of species " + entry.SpeciesCode +
               " is not in the species list";
    if (!(surrogate->PoundsPerCubicFeet > 0))
        return "Surrogate " + entry.Surrogate + " of species " + entry.SpeciesCode +
               " has no wood density above 0";
    return std::nullopt;
}

double DensityRatio(const Species& entry, const TreeSpecies& species) {
    // Needs a surrogate that SurrogateProblem accepted; 30 lb/ft3 over 40 gives 0.75.
    return entry.PoundsPerCubicFeet / species.Item(entry.Surrogate)->PoundsPerCubicFeet;
}

}  // namespace kv
