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
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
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

ShownCanopyHeight CanopyHeightShown(const QLineEdit* box) {
    const QString text = TextOf(box).trimmed();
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

FireType FireTypeShown(const QString& text) {
    for (FireType type : {FireType::Surface, FireType::SurfaceUnrealistic, FireType::PassiveUnrealistic,
                          FireType::SurfaceConditional, FireType::Passive, FireType::ActiveWindDriven,
                          FireType::ActivePlumeDominated})
        if (text == FireTypeText(type)) return type;
    return FireType::Surface;
}

ReportSite SiteShown(const frmKV2& w) {
    const AnalysisAreaIdentity a = w.AnalysisArea().Read();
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
    area.notes = ReadAreaNotes(workCopy);
    return area;
}

InputsGridColumns InputsGridColumnsShown(const frmKV2& w) {
    return {w.TreeList().CrownDiaColumnShown(), w.TreeList().TreeClassColumnShown()};
}

FireSummaryInputs FireSummaryShown(const frmKV2& w) {
    FireSummaryInputs shown;
    shown.site = SiteShown(w);
    shown.crownDeposits = LoadRow(w.txtKVSurf);
    shown.deadDownWoody = LoadRow(w.txtDDWSurf);
    shown.totals = LoadRow(w.txtTotSurf);
    shown.fuelModelName = w.lblModelSelected[0]->text();
    shown.crownFireModel = TextOf(w.cboCrownFireMOdel);
    shown.canopyFuelForCrowning = Figure(w.txtAvgCrownFuel);
    shown.canopyBaseHeight = CanopyHeightShown(w.txtCanopyHeight[0]);
    shown.canopyCeilingHeight = CanopyHeightShown(w.txtCanopyHeight[1]);
    shown.basalArea = Leading(w.txtbasal);
    shown.areaBulkDensity = Leading(w.txtAvgCBD);
    shown.spotSpecies = TextOf(w.cboSpeciesSpot);
    for (int i = 0; i < w.lstTreeEffects->topLevelItemCount(); ++i)
        shown.treeEffects.push_back(TreeEffectShown(*w.lstTreeEffects->topLevelItem(i)));
    return shown;
}

FireRunResult FireResultShown(const frmKV2& w) {
    FireRunResult r;
    r.completed = true;
    r.surface.rateOfSpread = Leading(w.txtROS);
    r.surface.firelineIntensity = Leading(w.txtFLI[0]);
    r.surface.flameLength = Leading(w.txtFlameLen[0]);
    r.surface.windLimitMet = TextOf(w.txtWSMet).trimmed() == "True";
    CrownFireFigures& c = r.crown;
    c.criticalFlameLength = Figure(w.txtCriticalFlameLen);
    c.criticalIntensity = Figure(w.txtCriticalFLI);
    c.crownFractionBurned = Figure(w.txtCrownFractBurnt);
    c.rateOfActiveCrowning = Figure(w.txtRateOfActiveCrowning);
    c.torchingIndex = Figure(w.txtTorchingIndex);
    c.maxRateOfSpread = Figure(w.txtMaxROS);
    c.crowningIndex = Figure(w.txtCrowingIndex);
    c.windPower = Leading(w.txtWindPower);
    c.firePower = Leading(w.txtFirePower);
    c.fireType = FireTypeShown(TextOf(w.txtFireType));
    c.fireRateOfSpread = Leading(w.txtFireROS);
    c.canopyFlameLength = Figure(w.txtCanopyFireFlameLen);
    if (TextOf(w.txtProbIgnite).trimmed() != "N/C")
        r.spotting = SpottingFigures{Leading(w.txtProbIgnite), Figure(w.txtSpotDistTrees), Figure(w.txtSpotDistSurf)};
    r.growth.hours = Leading(w.txtHours);
    // The size shows thousands separators; it is read across them.
    r.growth.acres = Figure(w.txtAcresSE).value_or(0);
    return r;
}

}  // namespace kv
