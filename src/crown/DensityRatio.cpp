#include "crown/DensityRatio.h"

#include "common/KavarinError.h"
#include "common/TextCase.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

std::optional<std::string> ProblemOf(const Species& entry, const TreeSpecies& species) {
    const Species* surrogate = species.Item(entry.Surrogate);
    if (!surrogate)
        return "Surrogate " + entry.Surrogate + " of species " + entry.SpeciesCode +
               " is not in the species list";
    if (!(surrogate->PoundsPerCubicFeet > 0))
        return "Surrogate " + entry.Surrogate + " of species " + entry.SpeciesCode +
               " has no wood density above 0";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SurrogateProblem(const std::string& code, const TreeSpecies& species) {
    const Species* entry = species.Item(Trim(code));
    if (!entry) return std::nullopt;
    return ProblemOf(*entry, species);
}

double DensityRatio(const std::string& treeSpeciesCode, const Species& entry,
                    const TreeSpecies& species) {
    if (treeSpeciesCode == "NTPA") return 0;
    if (auto problem = ProblemOf(entry, species))
        RaiseError(err::SpeciesNotInCatalogue, "Compute: , " + *problem);
    return entry.PoundsPerCubicFeet / species.Item(entry.Surrogate)->PoundsPerCubicFeet;
}

}  // namespace kv
