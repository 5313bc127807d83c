/*
 * Runs a report callback and turns any failure into one exclamation message. On failure it
 * discards the partial document and clears the table header state so the next report starts fresh.
 */
#include "reports/ReportCommand.h"

#include <exception>

#include "common/KavarinError.h"
#include "reports/RepeatedHeaders.h"
#include "reports/ReportModule.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

void ResetReportState() {
    ReportModule& reports = Reports();
    reports.surface.DiscardDocument();
    reports.RepeatTableHeader = false;
    reports.ReportTableName = kNoReportTable;
}

}  // namespace

bool RunReportCommand(QWidget* parent, const QString& what, const std::function<void()>& report) {
    QString reason;
    try {
        // Only KavarinError and std::exception are caught; any other exception propagates without
        // a reset.
        report();
        return true;
    } catch (const KavarinError& error) {
        reason = QString::fromStdString(error.Description());
    } catch (const std::exception& error) {
        reason = QString::fromLocal8Bit(error.what());
    }
    // Runs only on failure; a successful report leaves the surface state to the report itself.
    ResetReportState();
    ShowMessage(parent, what + " could not be made:\n" + reason, MessageIcon::Exclamation);
    return false;
}

}  // namespace kv
