#pragma once
// The Fire Behavior Summary report: the surface fuel loads, the
// representative fuel model, the crown fuels, the fire environment and the
// spotting environment of the last fire behaviour run, its results, the
// fire's growth and, with a tree list, its effects on every tree. Without a
// tree list (fire-only mode) it is the report for surface fuels only.
#include <QString>

class QWidget;

namespace kv {

struct FireRunRequest;
struct FireRunResult;
struct FireSummaryInputs;

inline const char* const kFireSummaryTitle = "Kavarin - Fire Behavior Summary Report";
inline const char* const kFireSummarySurfaceOnlyTitle =
    "Kavarin - Fire Behavior Summary Report for Surface Fuels Only";

// Composes the report on the report surface; the document is left open.
void ComposeFireBehaviorSummary(const FireRunRequest& request, const FireRunResult& result,
                                const FireSummaryInputs& shown, QWidget* parent = nullptr);
// Composes the report and shows it in the preview window.
void ReportFireBehaviorSummary(const FireRunRequest& request, const FireRunResult& result,
                               const FireSummaryInputs& shown, QWidget* parent = nullptr);

}  // namespace kv
