#pragma once
// The rows of the tree effects list: every tree of the analysis area with its
// crown volume scorched and probability of mortality, and hidden fixed-width
// copies of the values so that sorting the texts orders the numbers.
#include <array>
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

// Columns of a row: 0 is the row's text, 1-19 its sub-items.
namespace tree_effects_column {
constexpr int PlotId = 0;
constexpr int TreeNo = 1;
constexpr int Dia = 2;
constexpr int Species = 3;
constexpr int Height = 4;
constexpr int CrownRatio = 5;
constexpr int TreesRemaining = 6;
constexpr int StructStage = 7;
constexpr int Mortality = 8;
constexpr int CrownVolumeScorch = 9;
constexpr int FirstSortKey = 10;  // 10-19: the sort keys of columns 1-9, then of column 0
constexpr int Count = 20;
}  // namespace tree_effects_column

struct TreeEffectsRow {
    std::array<std::string, tree_effects_column::Count> cells;
    // The numbers behind the texts; none where the scorch height could not
    // be computed. Crown volume is -1 for a tree without crown.
    std::optional<double> probabilityOfMortality;
    std::optional<double> crownVolumeScorched;
};

// The sub-item a click on the header of column n (1-based) sorts by: the
// hidden copy of that column's values.
int TreeEffectsSortSubItem(int columnNumber);

// The rows for the trees in order, all with the one scorch height of the fire
// (none when it could not be computed: mortality and crown volume show
// "N/C"). A tree without species code ends the list. A bark factor warning
// may ask the user through `prompts`; the warning starts afresh with each fill.
std::vector<TreeEffectsRow> FillTreeEffectsList(const std::vector<TreeEffectsTree>& trees,
                                                const std::optional<double>& scorchHeight,
                                                const TreeEffectsSpeciesLookup& lookup,
                                                ComputationPrompts& prompts);

}  // namespace kv
