#pragma once
// The Fuel Loading Inputs report: the area's assumptions, one table row per
// tree of every plot with its inventory values, and the area's notes; in
// landscape.
#include "reports/RepeatedHeaders.h"

class QWidget;

namespace kv {

class BoundaryUnit;
class TreeSpecies;
struct ReportAreaSettings;

inline const char* const kInputsReportTitle = "Kavarin - Fuel Loading Inputs Report";

// Composes the report on the report surface; the document is left open.
// `shown` tells which optional columns the tree list shows. Raises, naming
// the plot and tree, when a tree's species is not in the catalogue.
void ComposeFuelLoadingInputs(const BoundaryUnit& unit, const TreeSpecies& species,
                              const ReportAreaSettings& area, const InputsGridColumns& shown,
                              QWidget* parent = nullptr);
// Composes the report and shows it in the preview window.
void ReportFuelLoadingInputs(const BoundaryUnit& unit, const TreeSpecies& species,
                             const ReportAreaSettings& area, const InputsGridColumns& shown,
                             QWidget* parent = nullptr);

void PrintInputsTreesTable(const BoundaryUnit& unit, const TreeSpecies& species,
                           const InputsGridColumns& shown);

}  // namespace kv
