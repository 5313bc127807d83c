#pragma once
// The rows of the fuel model list, as plain texts: the item text and the
// sub-items 1 to 37. Sub-items 19 to 37 are hidden sort keys, zero-padded so
// that their order as text is the order of the values.
#include <array>
#include <string>
#include <vector>

#include "surface_fire/FuelModel.h"
#include "surface_fire/FuelModels.h"

namespace kv {

constexpr int FuelModelListColumnCount = 38;
// Sub-items 19 and up are sort keys: a click on column i sorts by i + 19.
constexpr int FuelModelListFirstSortKey = 19;

using FuelModelListRow = std::array<std::string, FuelModelListColumnCount>;

// Column headers, the item text's first.
const std::array<const char*, FuelModelListColumnCount>& FuelModelListHeaders();

// The sort key column of a visible column (0 to 18).
constexpr int FuelModelListSortKeyOf(int column) { return column + FuelModelListFirstSortKey; }

// The category code 1 to 4 (grass, brush, timber/litter, slash), or 0 for any
// other value: such a model has no filter box and shows as "5 - Unknown".
int KnownFuelCategory(double category);
// "1 - Grass", "2 - Brush", "3 - Timber/Litter", "4 - Slash", else "5 - Unknown".
std::string FuelCategoryText(double category);

// The row of a model at `sequence` (from 1) in its collection.
FuelModelListRow MakeFuelModelListRow(const FuelModel& model, int sequence);
// A model with the precision its row shows: depth and loads to two
// decimals, the other values to the 15 digits of their general number text.
// The fire behaviour run and the fire size work with the model as listed.
FuelModel ListedFuelModel(const FuelModel& model);

// One row per model, in collection order.
std::vector<FuelModelListRow> MakeFuelModelListRows(const FuelModels& models);

}  // namespace kv
