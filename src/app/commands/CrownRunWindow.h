#pragma once
// What the crown run reads from and writes to the pages of other owners:
// the analysis area and crown factors pages (through their views) and the
// detailed-output page.
#include <QString>

#include "crown_run/AreaAssumptions.h"

namespace kv {

class frmKV2;

// The analysis area and crown factors pages by their reading rules; raises
// TypeMismatch naming the box when a factor holds no number.
AreaAssumptions CrownFactorsOf(const frmKV2& window);
// The canopy adjustment factors as numbers (raising like the factors), and as shown.
double DensityAdjustmentOf(const frmKV2& window);
double BaseHeightAdjustmentOf(const frmKV2& window);
QString DensityAdjustmentText(const frmKV2& window);
QString BaseHeightAdjustmentText(const frmKV2& window);
bool IncludeSegmentsInDump(const frmKV2& window);

void ShowDiagnosticDump(frmKV2& window, const QString& text);

// The user chose to enter the canopy values by hand: spotting defaults 10,
// 10, 5, 1 and "N/C", spot calculation off, canopy adjustment factors off,
// then the window in fire-only mode from the first heights.
void EnterFireOnlyModeWithSpottingDefaults(frmKV2& window);

}  // namespace kv
