#pragma once
// The analysis-area averages of the quick results summary page and, in Super
// User Mode, the diagnostic dump Crown.txt in the Reports folder with every
// tree's inputs and results, shown on the detailed-output page.
#include <string>

#include <QString>

namespace kv {

class BoundaryUnit;

// The summary text of the label, one line feed after every line.
QString AreaSummaryText(const BoundaryUnit& unit);

// The whole text of Crown.txt (CR LF line ends); `withSegments` adds every
// plot's canopy layers. `stamp` is the date and time of the first line.
std::string DiagnosticDumpText(const BoundaryUnit& unit, bool withSegments, const std::string& stamp);

// Writes `reportsFolder`/Crown.txt in place of the old one. When the file
// cannot be replaced, says why and leaves the old one; raises when the
// folder cannot be made.
struct DiagnosticDump {
    bool written = false;
    QString text;     // what was written
    QString failure;  // why not
};
DiagnosticDump WriteDiagnosticDump(const BoundaryUnit& unit, bool withSegments, const QString& reportsFolder);

}  // namespace kv
