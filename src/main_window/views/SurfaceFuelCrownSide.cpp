// What the crown calculation shows in the surface fuels table: the row of
// fuel the crowns, boles and tops leave, the fuel-bed depths and the sums.
// The table's own handlers format what is written and follow the totals.
#include <QLineEdit>
#include <QPushButton>

#include "common/Format.h"
#include "common/Numbers.h"
#include "crown_run/CanopyResults.h"
#include "crown_run/FuelbedDepth.h"
#include "main_window/views/SurfaceFuelView.h"

namespace kv {

namespace {
const char* const kLoadPattern = "####0.00";

QString Pattern(double value) { return QString::fromStdString(FormatNumber(value, kLoadPattern)); }
QString Plain(double value) { return QString::fromStdString(PlainNumberText(value)); }
double Leading(const QLineEdit* box) { return LeadingValue(box->text().toStdString()); }
}  // namespace

void SurfaceFuelView::ShowCrownRow(const CrownSurfaceRow& row) {
    txtKVSurf_[1]->setText("0");
    txtKVSurf_[2]->setText(Pattern(row.foliage));
    txtKVSurf_[3]->setText(Pattern(row.oneHour));
    txtKVSurf_[4]->setText(Pattern(row.tenHour));
    txtKVSurf_[5]->setText(Pattern(row.hundredHour));
    txtKVSurf_[6]->setText(Pattern(row.thousandHour));
    txtKVSurf_[8]->setText(Pattern(row.withFoliage));
    txtKVSurf_[0]->setText(Plain(row.withoutFoliage));
}

void SurfaceFuelView::ShowFuelbedDepthsAndTotals(const DepthConstants& c, double slope, bool fireOnly,
                                                 double& suggestedDepth) {
    double crownDepth = 0;
    // Without a predominant species there is no depth, and nothing else is
    // worked out either.
    if (!FuelbedDepth(c, slope, Leading(txtKVSurf_[4]), crownDepth)) return;
    txtKVSurf_[1]->setText(Plain(crownDepth));

    auto sum = [this](std::initializer_list<int> indexes) {
        double total = 0;
        for (int i : indexes) total += Leading(txtDDWSurf_[i]);
        return Pattern(total);
    };
    // Each write runs the dead and down row's change handler, which comes
    // back here once with the same inputs.
    txtDDWSurf_[0]->setText(sum({3, 4, 5}));
    txtDDWSurf_[8]->setText(sum({2, 3, 4, 5}));
    for (int i : {0, 8, 2, 3, 4, 5, 6})
        txtTotSurf_[i]->setText(Pattern(Leading(txtKVSurf_[i]) + Leading(txtDDWSurf_[i])));

    double totalDepth = 0;
    const bool totalDepthKnown = FuelbedDepth(c, slope, Leading(txtTotSurf_[4]), totalDepth);
    if (totalDepthKnown) txtTotSurf_[1]->setText(Plain(totalDepth));

    if (fireOnly) {
        // The depth given with the dead and down fuel stays; the computed one
        // is offered by the suggest key.
        if (totalDepthKnown) suggestedDepth = Leading(txtTotSurf_[1]);
        txtTotSurf_[1]->setText(txtDDWSurf_[1]->text());
        cmdSuggestFBD_->setVisible(suggestedDepth > 0);
    }
}

}  // namespace kv
