#include "app/commands/CrownRunWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/services/StatusLine.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/DetailedOutputView.h"

namespace kv {

namespace {

double Leading(const QString& text) { return LeadingValue(text.toStdString()); }

QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }

}  // namespace

AreaAssumptions CrownFactorsOf(const frmKV2& w) {
    const AnalysisAreaIdentity area = w.AnalysisArea().Read();
    const CrownFactors f = w.CrownFactors().Read();
    AreaAssumptions a;
    a.Name = area.name.toStdString();
    a.EastWest = area.equationSet == EquationSet::NorthwestPacificCoast ? 1 : 0;
    a.MinimumTopDIB = ToInt16(f.minimumTopDIB);
    a.CoDominantAdjust = f.coDominantAdjust;
    a.IntermediateAdjust = f.intermediateAdjust;
    a.SuppressedAdjust = f.suppressedAdjust;
    a.CriticalBulkDensity = f.criticalBulkDensity;
    a.CrownProportion = f.crownProportion;
    a.RunningMean = f.runningMean;
    a.RunningMeanCBD = f.runningMeanCBD;
    return a;
}

double DensityAdjustmentOf(const frmKV2& w) { return w.CrownFactors().CbdAdjustment(); }
double BaseHeightAdjustmentOf(const frmKV2& w) { return w.CrownFactors().CbhAdjustment(); }
QString DensityAdjustmentText(const frmKV2& w) { return w.CrownFactors().CbdAdjustmentText(); }
QString BaseHeightAdjustmentText(const frmKV2& w) { return w.CrownFactors().CbhAdjustmentText(); }
bool IncludeSegmentsInDump(const frmKV2& w) { return w.DetailedOutput().IncludesSegments(); }

void ShowSpottingDefaults(frmKV2& w, const SpottingDefaults& s) {
    w.chkCalcSpot->setChecked(false);
    w.txtDBHSpot->setText(Plain(s.dbh));
    w.txt1HrFMSpotIgnite->setText(w.txt1HrFM->text());
    w.txt1HrFMSpotIgniteRef->setText(w.txt1HrFMReference->text());
    w.txtTempSpotIgnite->setText(w.txtTemp->text());
    w.txtWSSpotIgnite->setText(w.txtWS->text());
    w.txtCoverHeightSpot->setText(s.coverHeight ? Plain(*s.coverHeight) : QString("N/C"));
    w.txtTreeHeightSpotIgnite->setText(w.txtCoverHeightSpot->text());
}

void EnableFuelModelSuggestion(frmKV2& w) {
    w.cmdSmartFind->setEnabled(true);
    w.cmdSmartFind->setText("Suggest Fuel Models");
}

void OfferFuelModelSuggestion(frmKV2& w) {
    if (Leading(w.txtTotSurf[8]->text()) == 0) {
        ShowStatus(status::Information, "Total Surface Loading is Zero");
        w.cmdSmartFind->setEnabled(false);
        w.cmdSmartFind->setText("Can't Suggest Fuel Models");
    } else {
        ShowStatus(status::Information, QString());
        EnableFuelModelSuggestion(w);
    }
}

void ShowDiagnosticDump(frmKV2& w, const QString& text) { w.DetailedOutput().ShowOutput(text); }

void EnterFireOnlyModeWithSpottingDefaults(frmKV2& w) {
    w.txtTreeHeightSpotIgnite->setText("10");
    w.txtCoverHeightSpot->setText("10");
    w.txtDBHSpot->setText("5");
    w.txtTreesTorch->setText("1");
    w.txtCrowingIndex->setText("N/C");
    w.chkCalcSpot->setChecked(false);
    w.SetFireOnlyMode(true);  // which also locks the canopy adjustment factors
}

}  // namespace kv
