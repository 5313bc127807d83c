#pragma once
// What the reports print of the project besides the analysis area's own
// values: the page header's site fields, the settings of the crown factors
// page that the assumptions block shows, and the area's notes.
#include <QString>
#include <optional>

#include "reports/ReportFrame.h"

namespace kv {

struct ReportAreaSettings {
    ReportSite site;
    double slopePercent = 0;                  // the analysis area's slope
    double canopyBulkDensityAdjustment = 1;   // multiplier of the bulk density used
    double canopyBaseHeightAdjustment = 1;    // multiplier of the base height used
    double merchantableTipInches = 4;         // as the factors page shows it
    std::optional<QString> notes;             // the area's notes; none when never written
};

}  // namespace kv
