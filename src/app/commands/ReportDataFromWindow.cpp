/*
 * Reads what the reports print from the main window's pages as typed values. Texts are turned into
 * numbers here: result boxes become optional figures, canopy heights become a kind plus a value,
 * and surface load rows are picked out of each table row's ten shown values. The site identity is
 * read once per call and shared by the area settings and the fire summary. Only ReportAreaShown
 * touches the database, for the notes.
 */
#include "app/commands/ReportDataFromWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "main_window/views/TreeGridLayout.h"
#include "main_window/views/TreeListView.h"
#include "reports/AreaNotes.h"

namespace kv {
namespace {

// A result box: none when it holds no number ("N/C").
std::optional<double> Figure(const QString& text) { return TryStrictValue(text.toStdString()); }

SurfaceLoadRow LoadRow(const frmKV2& w, SurfaceFuelView::TableRow row) {
    // Only eight of the ten shown values are carried: at[8] leads, then at[0] to at[6]; at[7] and
    // at[9] are dropped.
    const std::array<double, 10> at = w.SurfaceFuel().RowShown(row);
    return {at[8], at[0], at[1], at[2], at[3], at[4], at[5], at[6]};
}

ShownCanopyHeight CanopyHeightShown(const QString& shown) {
    const QString text = shown.trimmed();
    // An empty box keeps the default-constructed height.
    if (text.isEmpty()) return {};
    // "N/A" is matched in any case, as "n/a" also does; "N/C" must match exactly once trimmed, so
    // "n/c" is handed to LeadingValue.
    if (text.toUpper() == "N/A") return {ShownCanopyHeight::Kind::NotApplicable, 0};
    if (text == "N/C") return {ShownCanopyHeight::Kind::NotComputed, 0};
    return ShownCanopyHeight::Of(LeadingValue(text.toStdString()));
}

ReportSite SiteShown(const frmKV2& w) {
    const AnalysisAreaIdentity a = w.AnalysisArea().Read();
    // Only the name, organization, taker and date go into the site; the rest of the identity, such
    // as the slope, is read where it is needed.
    ReportSite site;
    site.name = a.name;
    site.organization = a.organization;
    site.takenBy = a.takenBy;
    site.dateTaken = a.dateTaken;
    return site;
}

}  // namespace

ReportAreaSettings ReportAreaShown(const frmKV2& w, QSqlDatabase workCopy) {
    ReportAreaSettings area;
    area.site = SiteShown(w);
    area.slopePercent = w.AnalysisArea().Read().slopePercent;
    area.canopyBulkDensityAdjustment = w.CrownFactors().CbdAdjustment();
    area.canopyBaseHeightAdjustment = w.CrownFactors().CbhAdjustment();
    area.merchantableTipInches = w.CrownFactors().MinimumTopDIB();
    // The notes come from the work copy, not the window, and this is the only step that can raise.
    area.notes = ReadAreaNotes(workCopy);
    return area;
}

InputsGridColumns InputsGridColumnsShown(const frmKV2& w) {
    return {w.TreeList().CrownDiaColumnShown(), w.TreeList().TreeClassColumnShown()};
}

FireSummaryInputs FireSummaryShown(const frmKV2& w) {
    FireSummaryInputs shown;
    shown.site = SiteShown(w);
    shown.crownDeposits = LoadRow(w, SurfaceFuelView::TableRow::Crown);
    shown.deadDownWoody = LoadRow(w, SurfaceFuelView::TableRow::Profile);
    shown.totals = LoadRow(w, SurfaceFuelView::TableRow::Total);
    shown.fuelModelName = w.SurfaceFuel().AppliedModelCaption();
    shown.crownFireModel = w.RestrictedDefaults().CrownFireModel();
    shown.canopyFuelForCrowning = Figure(w.Canopy().CrowningFuelText());
    shown.canopyBaseHeight = CanopyHeightShown(w.Canopy().BaseHeightText());
    shown.canopyCeilingHeight = CanopyHeightShown(w.Canopy().CeilingHeightText());
    shown.basalArea = LeadingValue(w.Canopy().BasalAreaText().toStdString());
    // The area bulk density comes from the restricted defaults, not from the canopy boxes.
    shown.areaBulkDensity = w.RestrictedDefaults().Read().areaDensity;
    shown.spotSpecies = w.Environment().SpotSpeciesShown();
    shown.treeEffects = w.FireEffects().TreeEffectsShown();
    return shown;
}

// The run the results pages show, with the hours and fire size as they
// stand; before any run, a run that computed nothing.
FireRunResult FireResultShown(const frmKV2& w) {
    FireRunResult r;
    // A copy of the last shown run, when there is one; otherwise the default result.
    if (const std::optional<FireRunResult>& last = w.FireResults().LastShown()) r = *last;
    // Marked completed whether or not a run was shown, and with the current hours; with no fire
    // size shown, the acres are 0.
    r.completed = true;
    r.growth.hours = w.FireEffects().HoursForRun();
    r.growth.acres = w.FireEffects().FireSizeShown().value_or(0);
    return r;
}

}  // namespace kv
