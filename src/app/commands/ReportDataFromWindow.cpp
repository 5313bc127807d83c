#include "app/commands/ReportDataFromWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

#include "app/services/TreeGridLayout.h"
#include "common/Numbers.h"
#include "fire_run/TreeMortality.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/TreeListView.h"
#include "reports/AreaNotes.h"

namespace kv {
namespace {

QString TextOf(const QLineEdit* box) { return box ? box->text() : QString(); }
QString TextOf(const QComboBox* list) { return list ? list->currentText() : QString(); }

// A box read as a number: its leading number, 0 for "N/C" or nothing.
template <class Box>
double Leading(const Box* box) {
    return LeadingValue(TextOf(box).toStdString());
}

// A result box: none when it holds no number ("N/C").
std::optional<double> Figure(const QString& text) { return TryStrictValue(text.toStdString()); }
std::optional<double> Figure(const QLineEdit* box) { return Figure(TextOf(box)); }

SurfaceLoadRow LoadRow(const std::array<QLineEdit*, 10>& boxes) {
    auto at = [&boxes](int index) { return Leading(boxes[index]); };
    return {at(8), at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

ShownCanopyHeight CanopyHeightShown(const QString& shown) {
    const QString text = shown.trimmed();
    if (text.isEmpty()) return {};
    if (text.toUpper() == "N/A") return {ShownCanopyHeight::Kind::NotApplicable, 0};
    if (text == "N/C") return {ShownCanopyHeight::Kind::NotComputed, 0};
    return ShownCanopyHeight::Of(LeadingValue(text.toStdString()));
}

TreeEffect TreeEffectShown(const QTreeWidgetItem& item) {
    TreeEffect t;
    t.plotNum = item.text(0).toStdString();
    t.treeNum = item.text(1).toStdString();
    t.dbh = LeadingValue(item.text(2).toStdString());
    t.speciesName = item.text(3).toStdString();
    t.height = static_cast<int16_t>(LeadingValue(item.text(4).toStdString()));
    t.crownRatio = LeadingValue(item.text(5).toStdString());
    t.treesRemaining = LeadingValue(item.text(6).toStdString());
    t.crownClass = item.text(7).toStdString();
    t.probabilityOfMortality = Figure(item.text(8));
    t.crownVolumeScorched = item.text(9) == "n/a" ? std::optional(NoCrownVolume) : Figure(item.text(9));
    return t;
}

}  // namespace

ReportAreaSettings ReportAreaShown(const frmKV2& w, QSqlDatabase workCopy) {
    ReportAreaSettings area;
    area.site = {TextOf(w.txtName), TextOf(w.txtOrg), TextOf(w.txtInventoryBy), TextOf(w.txtDate)};
    area.slopePercent = Leading(w.cboSlope[0]);
    area.canopyBulkDensityAdjustment = Leading(w.cboCBDAdjust);
    area.canopyBaseHeightAdjustment = Leading(w.cboCBHAdjust);
    area.merchantableTipInches = Leading(w.cboTip);
    area.notes = ReadAreaNotes(workCopy);
    return area;
}

InputsGridColumns InputsGridColumnsShown(const frmKV2& w) {
    const QTableView* grid = w.TreeList().Grid();
    return {!grid->isColumnHidden(grid::CrownDia), !grid->isColumnHidden(grid::TreeClass)};
}

FireSummaryInputs FireSummaryShown(const frmKV2& w) {
    FireSummaryInputs shown;
    shown.site = {TextOf(w.txtName), TextOf(w.txtOrg), TextOf(w.txtInventoryBy), TextOf(w.txtDate)};
    shown.crownDeposits = LoadRow(w.txtKVSurf);
    shown.deadDownWoody = LoadRow(w.txtDDWSurf);
    shown.totals = LoadRow(w.txtTotSurf);
    shown.fuelModelName = w.lblModelSelected[0]->text();
    shown.crownFireModel = w.RestrictedDefaults().CrownFireModel();
    shown.canopyFuelForCrowning = Figure(w.Canopy().CrowningFuelText());
    shown.canopyBaseHeight = CanopyHeightShown(w.Canopy().BaseHeightText());
    shown.canopyCeilingHeight = CanopyHeightShown(w.Canopy().CeilingHeightText());
    shown.basalArea = LeadingValue(w.Canopy().BasalAreaText().toStdString());
    shown.areaBulkDensity = w.RestrictedDefaults().Read().areaDensity;
    shown.spotSpecies = w.Environment().SpotSpeciesShown();
    for (int i = 0; i < w.lstTreeEffects->topLevelItemCount(); ++i)
        shown.treeEffects.push_back(TreeEffectShown(*w.lstTreeEffects->topLevelItem(i)));
    return shown;
}

FireRunResult FireResultShown(const frmKV2& w) {
    // The run the results pages show, with the fire size as the effects page
    // shows it (the hours may have changed it since the run).
    FireRunResult r = w.FireResults().LastShown().value_or(FireRunResult{});
    r.completed = true;
    r.growth.hours = w.FireEffects().Hours().value_or(r.growth.hours);
    r.growth.acres = w.FireEffects().FireSizeShown().value_or(r.growth.acres);
    return r;
}

}  // namespace kv
