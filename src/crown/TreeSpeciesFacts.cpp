/*
 * Builds and caches the facts of each species code a tree carries. Of looks the code up in the map
 * and calls LookUp only on a miss. LookUp reads the catalogue entry, the surrogate's equations
 * through the injected finder, the bole species and the density ratio. Entries stay in the map for
 * the object's life, and unordered_map keeps element references valid when it inserts, so a
 * returned reference stays usable across later calls.
 */
#include "crown/TreeSpeciesFacts.h"

#include "common/TextCase.h"
#include "crown/DensityRatio.h"
#include "model/TreeSpecies.h"

namespace kv {

SpeciesFactsOfTrees::SpeciesFactsOfTrees(const TreeSpecies& species, CrownEquationsFinder findEquations)
    : species_(species), findEquations_(std::move(findEquations)) {}

const TreeSpeciesFacts& SpeciesFactsOfTrees::Of(std::string_view code) {
    auto found = facts_.find(code);
    // The view becomes a string key only on a miss. The transparent hash and equal_to<> let find
    // take the string_view without building a string.
    if (found == facts_.end()) found = facts_.emplace(std::string(code), LookUp(code)).first;
    return found->second;
}

TreeSpeciesFacts SpeciesFactsOfTrees::LookUp(std::string_view code) const {
    TreeSpeciesFacts facts;
    facts.noTreesLine = code == "NTPA";
    const std::string trimmed = Trim(code);
    facts.entry = species_.Item(trimmed);
    // The key of a species is its code, so the keyed entry settles most codes.
    facts.listed = facts.entry && facts.entry->SpeciesCode == trimmed;
    // The scan runs only when the keyed entry's code is not exactly the trimmed code, for instance
    // a key matched in another letter case. It stops at the first exact match.
    for (auto it = species_.begin(); !facts.listed && it != species_.end(); ++it)
        facts.listed = it->SpeciesCode == trimmed;
    if (!facts.entry) return facts;

    const Species& entry = *facts.entry;
    facts.surrogateProblem = SurrogateProblem(entry, species_);
    facts.surrogate = Trim(entry.Surrogate);
    facts.noTreesSurrogate = facts.surrogate == "NTPA";
    if (!facts.noTreesSurrogate) facts.equations = findEquations_(facts.surrogate);
    facts.bole = BoleSpeciesOf(entry, species_);
    if (facts.noTreesLine) return facts;  // a line without trees weighs nothing
    if (facts.surrogateProblem)
        facts.densityFailure = "Compute: , " + *facts.surrogateProblem;
    else
        facts.densityRatio = DensityRatio(entry, species_);
    return facts;
}

}  // namespace kv
