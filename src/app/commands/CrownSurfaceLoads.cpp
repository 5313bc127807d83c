#include "app/commands/CrownSurfaceLoads.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Format.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/FuelbedDepth.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {
const char* const kLoadPattern = "####0.00";

QString Formatted(double value, const char* pattern) { return QString::fromStdString(FormatNumber(value, pattern)); }
QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }
double Leading(const QLineEdit* box) { return LeadingValue(box->text().toStdString()); }
double Leading(const QComboBox* box) { return LeadingValue(box->currentText().toStdString()); }
}  // namespace

void FillCrownSurfaceRow(frmKV2& w, const CrownSurfaceRow& row) {
    auto load = [&](int index, double tons) { w.txtKVSurf[index]->setText(Formatted(tons, kLoadPattern)); };
    w.txtKVSurf[1]->setText("0");
    load(2, row.foliage);
    load(3, row.oneHour);
    load(4, row.tenHour);
    load(5, row.hundredHour);
    load(6, row.thousandHour);
    load(8, row.withFoliage);
    w.txtKVSurf[0]->setText(Plain(row.withoutFoliage));
}

void ComputeFuelbedDepthAndTotals(frmKV2& w, double& suggestedDepth) {
    const DepthConstants c = DepthConstantsFor(w.cboActivity->currentIndex(), w.cboPreDomSpecies->currentIndex());
    const double slope = Leading(w.cboSlope[0]);

    double crownDepth = 0;
    // Without a predominant species there is no depth, and nothing else is
    // worked out either.
    if (!FuelbedDepth(c, slope, Leading(w.txtKVSurf[4]), crownDepth)) return;
    w.txtKVSurf[1]->setText(Plain(crownDepth));

    auto sum = [&](std::initializer_list<int> indexes) {
        double total = 0;
        for (int i : indexes) total += Leading(w.txtDDWSurf[i]);
        return Formatted(total, kLoadPattern);
    };
    // Each write runs the dead and down row's change handler, which comes
    // back here once with the same inputs.
    w.txtDDWSurf[0]->setText(sum({3, 4, 5}));
    w.txtDDWSurf[8]->setText(sum({2, 3, 4, 5}));
    for (int i : {0, 8, 2, 3, 4, 5, 6})
        w.txtTotSurf[i]->setText(Formatted(Leading(w.txtKVSurf[i]) + Leading(w.txtDDWSurf[i]), kLoadPattern));

    double totalDepth = 0;
    const bool totalDepthKnown = FuelbedDepth(c, slope, Leading(w.txtTotSurf[4]), totalDepth);
    if (totalDepthKnown) w.txtTotSurf[1]->setText(Plain(totalDepth));

    if (Program().FireOnlyMode) {
        // The depth given with the dead and down fuel stays; the computed one
        // is offered by the suggest key.
        if (totalDepthKnown) suggestedDepth = StrictValue(w.txtTotSurf[1]->text().toStdString());
        w.txtTotSurf[1]->setText(w.txtDDWSurf[1]->text());
        w.cmdSuggestFBD->setVisible(suggestedDepth > 0);
    }
}

}  // namespace kv
