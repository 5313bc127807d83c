#include "app/commands/CrownRunWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "app/services/StatusLine.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

double Leading(const QString& text) { return LeadingValue(text.toStdString()); }

// A factor list's text must be a number; the error names the box.
double FactorOf(const QComboBox* box, const char* what) {
    const QString text = box->currentText();
    if (const auto value = TryStrictValue(text.toStdString())) return *value;
    RaiseError(err::TypeMismatch, std::string(what) + " (" + box->objectName().toStdString() + "): \"" +
                                      text.toStdString() + "\" is not a number");
}

QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }

}  // namespace

AreaAssumptions CrownFactorsOf(const frmKV2& w) {
    AreaAssumptions a;
    a.Name = w.txtName->text().toStdString();
    a.EastWest = static_cast<int16_t>(w.cboEastWest->currentIndex());
    a.MinimumTopDIB = ToInt16(Leading(w.cboTip->currentText()));
    a.CoDominantAdjust = FactorOf(w.cboBioAdjust[1], "Co-Dominant adjustment");
    a.IntermediateAdjust = FactorOf(w.cboBioAdjust[2], "Intermediate adjustment");
    a.SuppressedAdjust = FactorOf(w.cboBioAdjust[3], "Suppressed adjustment");
    a.CriticalBulkDensity = Leading(w.txtCBD->text());
    a.CrownProportion = Leading(w.cboCrownProp->currentText());
    a.RunningMean = Leading(w.cboRunMean->currentText());
    a.RunningMeanCBD = Leading(w.cboRunMeanCBD->currentText());
    return a;
}

double DensityAdjustmentOf(const frmKV2& w) { return FactorOf(w.cboCBDAdjust, "Canopy bulk density adjustment"); }
double BaseHeightAdjustmentOf(const frmKV2& w) { return FactorOf(w.cboCBHAdjust, "Canopy base height adjustment"); }
QString DensityAdjustmentText(const frmKV2& w) { return w.cboCBDAdjust->currentText(); }
QString BaseHeightAdjustmentText(const frmKV2& w) { return w.cboCBHAdjust->currentText(); }
bool IncludeSegmentsInDump(const frmKV2& w) { return w.chkSeg->isChecked(); }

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

void ShowDiagnosticDump(frmKV2& w, const QString& text) { w.rtOut->setPlainText(text); }

void EnterFireOnlyModeWithSpottingDefaults(frmKV2& w) {
    w.txtTreeHeightSpotIgnite->setText("10");
    w.txtCoverHeightSpot->setText("10");
    w.txtDBHSpot->setText("5");
    w.txtTreesTorch->setText("1");
    w.txtCrowingIndex->setText("N/C");
    w.chkCalcSpot->setChecked(false);
    w.Frecanopyfactors->setEnabled(false);
    w.SetFireOnlyMode(true);
}

}  // namespace kv
