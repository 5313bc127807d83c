#pragma once
// Runs a report for a menu command: any failure while the report is
// composed, saved or shown ends it with one message, and the report
// surface and its state go back to how they were before the report.
#include <QString>
#include <functional>

class QWidget;

namespace kv {

// Runs `report`; on failure discards the half-made document, resets the
// reports' table state and shows "<what> could not be made:" with the
// reason. True when the report ran to its end.
bool RunReportCommand(QWidget* parent, const QString& what, const std::function<void()>& report);

}  // namespace kv
