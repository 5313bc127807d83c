#pragma once
// The effects of a fire on every tree of the analysis area: the crown volume
// scorched and the probability of mortality under the fire's scorch height.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class ComputationPrompts;

// What the list needs of one tree, in plot and tree order.
struct TreeEffectsTree {
    std::string plotNum;
    std::string treeNum;
    std::string speciesCode;  // as entered
    double dbh = 0;           // in
    int16_t height = 0;       // ft
    double crownRatio = 0;
    double treesPerAcre = 0;
    double cutProportion = 0;
    std::string crownClass;
    double crownBaseHeight = 0;  // ft, from the last crown calculation
};

// What the list needs of a species of the catalogue.
struct TreeEffectsSpecies {
    std::string sType;  // "I" for a species added by the user
    std::string speciesCode;
    std::string surrogate;
    std::string speciesName;
};

// Finds the species of a (trimmed) code, letter case ignored.
using TreeEffectsSpeciesLookup =
    std::function<std::optional<TreeEffectsSpecies>(const std::string& code)>;

// One tree of the list with the fire's effects on it.
struct TreeEffect {
    std::string plotNum;
    std::string treeNum;
    std::string speciesCode;  // as entered
    std::string speciesName;  // "" when the catalogue lacks the code
    double dbh = 0;           // in
    int16_t height = 0;       // ft
    double crownRatio = 0;
    double treesRemaining = 0;  // per acre, after cutting
    std::string crownClass;
    // None where the scorch height could not be computed. The crown volume
    // is NoCrownVolume for a tree without crown.
    std::optional<double> probabilityOfMortality;  // %
    std::optional<double> crownVolumeScorched;     // %
};

// The trees in order, all under the one scorch height of the fire (none when
// it could not be computed). A tree without species code ends the list. A
// bark factor warning may ask the user through `prompts`; the warning starts
// afresh with each call.
std::vector<TreeEffect> ComputeTreeEffects(const std::vector<TreeEffectsTree>& trees,
                                           const std::optional<double>& scorchHeight,
                                           const TreeEffectsSpeciesLookup& lookup,
                                           ComputationPrompts& prompts);

}  // namespace kv
