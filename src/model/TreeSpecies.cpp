/*
 * Builds the species catalogue, which starts with the built-in species, and adds entries once
 * their code and name are given.
 */
#include "model/TreeSpecies.h"

#include <memory>

#include "common/KavarinError.h"

namespace kv {

TreeSpecies::TreeSpecies() { LoadDefaultSpecies(*this); }

Species& TreeSpecies::Add(const std::string& SpeciesCode, const std::string& SpeciesName,
                          const std::string& Surrogate, double PoundsPerCubicFeet,
                          const std::string& SType, const std::string& sKey, bool exclude) {
    // Checked before the entry is made, so a refused species adds nothing; the key is passed apart
    // and may differ from the code.
    if (SpeciesCode.empty() || SpeciesName.empty())
        RaiseError(err::SpeciesNotGiven, "Species must be specified");
    auto entry = std::make_shared<Species>();
    entry->SpeciesCode = SpeciesCode;
    entry->SpeciesName = SpeciesName;
    entry->Surrogate = Surrogate;
    entry->PoundsPerCubicFeet = PoundsPerCubicFeet;
    entry->SType = SType;
    entry->exclude = exclude;
    return list_.Add(std::move(entry), sKey);
}

}  // namespace kv
