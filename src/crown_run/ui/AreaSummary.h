#pragma once
// The analysis-area averages on the quick results summary page and, in Super
// User Mode, the diagnostic dump Crown.txt in the Reports folder with every
// tree's inputs and results, shown on the detailed-output page.
#include <string>

#include <QString>

namespace kv {

class BoundaryUnit;
class frmKV2;

// The summary text of the label, one line feed after every line.
QString AreaSummaryText(const BoundaryUnit& unit);

// The whole text of Crown.txt (CR LF line ends); `withSegments` adds every
// plot's canopy layers. `stamp` is the date and time of the first line.
std::string DiagnosticDumpText(const BoundaryUnit& unit, bool withSegments, const std::string& stamp);

// Writes the summary; in Super User Mode writes `reportsFolder`/Crown.txt and
// loads it into the detailed-output box. A file that cannot be replaced is
// reported on the status line and left as it was.
void ShowAreaSummary(frmKV2& window, const BoundaryUnit& unit, const QString& reportsFolder);

}  // namespace kv
