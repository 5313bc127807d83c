#pragma once
// The texts the fire results and effects pages show for a fire behaviour
// run: each figure with its box's display pattern, "N/C" where the run could
// not compute it, and the rows of the tree effects list with their hidden
// sort keys.
#include <array>
#include <optional>
#include <string>

#include "fire_run/FireRunResult.h"

namespace kv {

// A figure with its pattern; "N/C" when there is none.
std::string FigureText(const std::optional<double>& figure, const char* pattern);

std::string CompareMarkText(CompareMark mark);

// The fire's spread rate as the box it was taken from shows it.
std::string FireRateText(const CrownFireFigures& crown);
// "ROS used: " + the spread rate + " (ch/hr)".
std::string RateUsedText(double rate);
// The canopy fireline intensity: a surface fire's as its intensity box
// showed it at the time, a crown fire's as a general number.
std::string CanopyIntensityText(const CrownFireFigures& crown);
// The tooltip of the crown fraction burned box: the exponential method's
// fraction with two decimals, the linear method's as a general number.
std::optional<std::string> CrownFractionTip(const CrownFireFigures& crown);
// The two diagnostic boxes of the crown fraction burned.
std::string CrowningWindRateText(const CrownFractionDiagnostics& diagnostics);  // txtROSSA
std::string InitiationRateText(const CrownFractionDiagnostics& diagnostics);    // txtROSInit

// Columns of a tree effects row: 0 is the row's text, 1-19 its sub-items.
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

using TreeEffectsRowTexts = std::array<std::string, tree_effects_column::Count>;

// A tree's row: the shown values and hidden fixed-width copies of them, so
// that sorting the texts orders the numbers.
TreeEffectsRowTexts TreeEffectsRowOf(const TreeEffect& tree);

}  // namespace kv
