#pragma once
// What the reports print, read from the main window as it stands, as typed
// values. The pages' own views will give these values; until they do, the
// reading rules of the boxes live here, in one place.
#include <QSqlDatabase>

#include "fire_run/FireRunResult.h"
#include "reports/FireSummaryInputs.h"
#include "reports/RepeatedHeaders.h"
#include "reports/ReportAreaSettings.h"

namespace kv {

class frmKV2;

// The analysis area's identity, the crown factors the assumptions block
// shows and the notes of the open project. Raises when the notes cannot be
// read (no BoundaryUnit row).
ReportAreaSettings ReportAreaShown(const frmKV2& window, QSqlDatabase workCopy);

// Which optional columns the tree list shows.
InputsGridColumns InputsGridColumnsShown(const frmKV2& window);

// The surface loads, canopy values and choices around the last fire run,
// and the tree effects in the list's order.
FireSummaryInputs FireSummaryShown(const frmKV2& window);

// The fire run the results pages show: each figure as its box shows it,
// none where it reads "N/C"; the fire size as the growth last left it.
FireRunResult FireResultShown(const frmKV2& window);

}  // namespace kv
