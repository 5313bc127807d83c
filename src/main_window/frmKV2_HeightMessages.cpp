// Canopy height messages: when some plots yield no canopy base and ceiling
// height, the status line says so and a click on it lists those plots.
#include <QString>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Appended to every message that sets HeightMessagePending, because a status-line click lists
// plots only while that flag is set.
const QString kClickForMore = QStringLiteral("Click here for more information.");

struct Counts {
    // Plots whose base and ceiling heights were calculated.
    long withHeights = 0;
    // All plots in the report.
    long plots = 0;
};

// A missing analysis area counts as no plot with heights.
Counts CountsOf(const std::optional<CanopyHeightReport>& report) {
    // With no report both counts are 0, so the callers take their "unable" branch.
    if (!report) return {};
    // The plot list size is cast to long to match withHeights.
    return {report->countPlotHeightsCalculated, static_cast<long>(report->plots.size())};
}

QString OfPlots(const Counts& c) {
    // For example, {3, 5} gives "3 of 5 plot(s). ".
    return QString::number(c.withHeights) + " of " + QString::number(c.plots) + " plot(s). ";
}

}  // namespace

void frmKV2::CheckHeightCalc() {
    // There is no tree list in fire-only mode, so nothing is written and HeightMessagePending
    // keeps its value.
    if (state_.FireOnlyMode) return;
    const Counts c = CountsOf(Commands().crownRun.CanopyHeights());
    // Three cases: no plot, which gives the "unable" message; every plot, which clears the flag
    // without writing the status line; or some plots, for example "computed using 3 of 5 plot(s)."
    if (c.withHeights == 0) {
        ShowStatus(0, "Unable to display analysis area canopy base and ceiling heights. " +
                          kClickForMore);
        HeightMessagePending = true;
    } else if (c.withHeights == c.plots) {
        HeightMessagePending = false;
    } else {
        ShowStatus(0, "Analysis area canopy base and ceiling heights computed using " +
                          OfPlots(c) + kClickForMore);
        HeightMessagePending = true;
    }
}

void frmKV2::StatsCheckHeightCalc() {
    const Counts c = CountsOf(Commands().crownRun.CanopyHeights());
    // One plot with heights cannot give statistics, even when it is the only plot.
    if (c.withHeights == 0) {
        ShowStatus(0, "Unable to display statistics for canopy base height(no plots calculated) " +
                          kClickForMore);
        HeightMessagePending = true;
    } else if (c.withHeights == 1) {
        ShowStatus(0,
                   "Unable to display statistics for canopy base height(only one plot calculated). " +
                       kClickForMore);
        HeightMessagePending = true;
    } else if (c.withHeights == c.plots) {
        HeightMessagePending = false;
    } else {
        ShowStatus(0, "Statistics for canopy base height computed using " + OfPlots(c) +
                          kClickForMore);
        HeightMessagePending = true;
    }
}

// Lists the plots without heights only while a height message is pending and the crown run still
// reports heights.
void frmKV2::StatusLineClicked() {
    if (!HeightMessagePending) return;
    const std::optional<CanopyHeightReport> report = Commands().crownRun.CanopyHeights();
    if (!report) return;
    // The critical density is formatted once and used in both texts.
    const QString critical = QString::fromStdString(GeneralNumberText(report->criticalBulkDensity));
    QString text;
    if (report->countPlotHeightsCalculated == 0) {
        // No plot had heights, so one sentence replaces the list.
        text = "No plots exceeded the critcal bulk density of " + critical;
    } else {
        text = "The following plots did not exceed critcal bulk density of " + critical + ":\r";
        for (const CanopyHeightReport::Plot& plot : report->plots) {
            // Only plots whose heights were not calculated are listed, one per "\r"-separated
            // line, with up to six decimals of density.
            if (plot.heightsCalculated) continue;
            text += "\r Plot: " + plot.plotNum + "   Canopy Bulk Density " +
                    QString::fromStdString(FormatNumber(plot.canopyBulkDensity, "0.######"));
        }
    }
    ShowMessage(this, text);
}

}  // namespace kv
