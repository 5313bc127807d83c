#pragma once
// The sections of the fire behavior summary, in their order in the report.
#include <QString>

namespace kv {

class ReportTable;
struct FireRunRequest;
struct FireRunResult;
struct FireSummaryInputs;

void PrintSurfaceLoadTable(const FireSummaryInputs& shown);
void PrintFuelModelTable(const FireRunRequest& request, const FireSummaryInputs& shown);

// Starts the crown fuels and fire behaviour table and fills its rows 1 to
// 5; returns the canopy base height the report goes on with (its text,
// "N/C" when the base height was not calculated and no override is in force).
QString StartCrownFuelsTable(ReportTable& table, const FireRunRequest& request, const FireSummaryInputs& shown);
// Rows 6 to 32: environments, results, resultant spread and fire growth.
void FillFireBehaviorRows(ReportTable& table, const FireRunRequest& request, const FireRunResult& result,
                          const FireSummaryInputs& shown, const QString& baseHeightValue);
void PrintTreeEffectsTable(const FireSummaryInputs& shown);

}  // namespace kv
