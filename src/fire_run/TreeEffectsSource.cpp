/*
 * Adapts the area's plots and trees, and the species catalogue, to the plain inputs of the tree
 * effects list.
 */
#include "fire_run/TreeEffectsSource.h"

#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

std::vector<TreeEffectsTree> TreeEffectsTreesOf(const BoundaryUnit& unit) {
    std::vector<TreeEffectsTree> trees;
    for (const bplot& plot : unit.Plots) {
        for (const tree& t : plot.Trees) {
            // The fields are positional, in TreeEffectsTree's declared order. Reordering its
            // string members would misassign these values without any compile error.
            trees.push_back({plot.PlotNum, t.TreeNum.str(), t.SpeciesCode.str(), t.DBH, t.Height, t.CrownRatio,
                             t.TreesPerAcre, t.Shares().CutProportion, t.CrownClass.str(),
                             t.TreeOutput.CrownBaseHeight});
        }
    }
    return trees;
}

TreeEffectsSpeciesLookup TreeEffectsSpeciesOf(const TreeSpecies& catalogue) {
    return [&catalogue](const std::string& code) -> std::optional<TreeEffectsSpecies> {
        const Species* species = catalogue.Item(code);
        // An unknown code gives none, so the list uses the entered code for bark and leaves the
        // name empty.
        if (!species) return std::nullopt;
        return TreeEffectsSpecies{species->SType, species->SpeciesCode, species->Surrogate,
                                  species->SpeciesName};
    };
}

}  // namespace kv
