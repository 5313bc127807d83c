#pragma once
// The analysis area's assumptions as both fuel loading reports open with
// them: structural stage factors, crown fire assumptions, slope, equation
// set and merchantable tip diameter, fifteen tab-aligned paragraphs.
#include <QString>

namespace kv {

class BoundaryUnit;
struct ReportAreaSettings;

// The equation set's name for the area's side.
QString EquationSetNameFor(const BoundaryUnit& unit);

// Prints the block at the current position. `tipText` is the merchantable
// tip diameter as the report prints it. Reads the equation set from the
// reports module (the report sets it first).
void PrintAnalysisAreaAssumptions(const BoundaryUnit& unit, const ReportAreaSettings& area,
                                  const QString& tipText);

}  // namespace kv
