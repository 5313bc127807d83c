/*
 * Builds one effects row per tree, in order. For each tree it looks up the species, derives bark
 * thickness and copies the descriptive fields. Mortality and crown scorch are added only when a
 * scorch height exists. One warning state spans the call, so a silenced bark warning stays
 * silenced for the later trees.
 */
#include "fire_run/TreeEffectsList.h"

#include "fire_run/TreeMortality.h"

namespace kv {
namespace {

// Only spaces are stripped, and an all-space code becomes empty.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<TreeEffect> ComputeTreeEffects(const std::vector<TreeEffectsTree>& trees,
                                           const std::optional<double>& scorchHeight,
                                           const TreeEffectsSpeciesLookup& lookup,
                                           ComputationPrompts& prompts) {
    std::vector<TreeEffect> effects;
    effects.reserve(trees.size());
    BarkWarningState warning;
    for (const TreeEffectsTree& tree : trees) {
        // The test is on the untrimmed code, so an all-space code does not end the list. Such a
        // code trims to empty and is looked up as empty.
        if (tree.speciesCode.empty()) break;
        const std::string code = Trimmed(tree.speciesCode);
        const std::optional<TreeEffectsSpecies> species =
            lookup ? lookup(code) : std::optional<TreeEffectsSpecies>();
        // A species added by the user has the bark of the species it stands in for.
        std::string barkCode = code;
        // A found species uses its catalogue code, or its surrogate's code when it is of type "I".
        if (species) barkCode = species->sType == "I" ? species->surrogate : species->speciesCode;
        const double bark = BarkThickness(tree.dbh, barkCode, warning, prompts);

        TreeEffect effect;
        effect.plotNum = tree.plotNum;
        effect.treeNum = tree.treeNum;
        effect.speciesCode = tree.speciesCode;
        if (species) effect.speciesName = species->speciesName;
        effect.dbh = tree.dbh;
        effect.height = tree.height;
        effect.crownRatio = tree.crownRatio;
        // For example, 200 trees per acre with a cut proportion of 0.25 leave 150.
        effect.treesRemaining = tree.treesPerAcre * (1 - tree.cutProportion);
        effect.crownClass = tree.crownClass;
        if (scorchHeight) {
            // A crown base at the tree's top gives crown length 0, which means no crown volume.
            const double crownLength = tree.height - tree.crownBaseHeight;
            const TreeMortality m = ComputeTreeMortality(*scorchHeight, tree.height, crownLength, bark);
            effect.probabilityOfMortality = m.probabilityOfMortality;
            effect.crownVolumeScorched = m.crownVolumeScorched;
        }
        effects.push_back(std::move(effect));
    }
    return effects;
}

}  // namespace kv
