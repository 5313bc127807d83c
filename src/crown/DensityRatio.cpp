#include "crown/DensityRatio.h"

#include "common/KavarinError.h"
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

double DensityRatio(const std::string& treeSpeciesCode, const Species& entry,
                    const TreeSpecies& species) {
    if (treeSpeciesCode == "NTPA") return 0;
    const Species* surrogate = species.Item(entry.Surrogate);
    if (!surrogate || !(surrogate->PoundsPerCubicFeet > 0))
        RaiseError(err::SpeciesNotInCatalogue, "Compute: , " + *SurrogateProblem(entry, species));
    return entry.PoundsPerCubicFeet / surrogate->PoundsPerCubicFeet;
}

}  // namespace kv
