#pragma once
// The Fuel Loading Outputs report: the area's assumptions, one table row
// per plot (canopy loading, canopy values, stand height, loading deposited
// on the surface), the area averages, the loading by fate and size class,
// the statistics over the plots, a note on the canopy base height
// statistics and the area's notes.
class QWidget;

namespace kv {

class BoundaryUnit;
struct ReportAreaSettings;

inline const char* const kOutputsReportTitle = "Kavarin - Fuel Loading Outputs Report";

// Composes the report on the report surface; the document is left open.
void ComposeFuelLoadingOutputs(const BoundaryUnit& unit, const ReportAreaSettings& area,
                               QWidget* parent = nullptr);
// Composes the report and shows it in the preview window.
void ReportFuelLoadingOutputs(const BoundaryUnit& unit, const ReportAreaSettings& area,
                              QWidget* parent = nullptr);

class ReportTable;

// The sections, in their order in the report.
void PrintOutputsPlotsTable(const BoundaryUnit& unit);
// The plots table's two header rows (captions, spans, look) and widths,
// before its title row is inserted.
void SetUpOutputsPlotsHeader(ReportTable& table);
void PrintAreaAverages(const BoundaryUnit& unit);
void PrintLoadingTable(const BoundaryUnit& unit);
void PrintAreaStatistics(const BoundaryUnit& unit);
void PrintCanopyBaseHeightNote(const BoundaryUnit& unit);

}  // namespace kv
