#pragma once
// Checks of an analysis area before and while its crown fuels are computed.
// Every failing check raises KavarinError with its number and text.
#include <string>

namespace kv {

class BoundaryUnit;
class bplot;
class tree;
class TreeSpecies;
class ComputationPrompts;
struct TreeSpeciesFacts;

// Key under which a Yes to the DBH warning is remembered for the session.
inline constexpr const char* kIgnoreDbhWarning = "IgnoreDBHWarning";

// Checks one tree, with the facts of its species code; trees coded "NTPA"
// (a plot without trees) are not checked. Out-of-range DBH asks the user
// whether to go on; No raises 9999.
void ValidateTree(const bplot& plot, const tree& t, const TreeSpeciesFacts& facts,
                  ComputationPrompts& prompts);

// Checks the area's factors. A MinimumTopDIB of 0 or less becomes 4 and sets
// FoldTopsIntoBole; a positive one clears it.
void ValidateBoundaryUnitFactors(BoundaryUnit& unit);

// Every check of the area without computing: factors, catalogue, plots, trees.
bool ValidateInputs(BoundaryUnit& unit, const TreeSpecies& species, ComputationPrompts& prompts);

// How a tree's error names it: "Plot:1 Tree: 3".
std::string TreeContext(const bplot& plot, const tree& t);

// The error text of an area without plots, an empty catalogue, an empty plot.
std::string NoPlotsText();
std::string NoSpeciesText();
std::string PlotWithoutTreesText(const bplot& plot);

}  // namespace kv
