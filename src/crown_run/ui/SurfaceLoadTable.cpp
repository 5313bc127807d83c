/*
 * Turns the last crown calculation's per-acre pound weights into the crown row of the surface load
 * table in t/ac, then works out fuel-bed depths and row totals. Later steps read the rows back
 * from their text boxes, so sums and depths use the shown two-decimal figures. FuelbedDepth
 * reports failure instead of writing, and a failed crown depth stops ComputeFuelbedDepthAndTotals
 * before any total is written.
 */
#include "crown_run/ui/SurfaceLoadTable.h"

#include <cmath>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "crown_run/ui/WindowText.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "model/BoundaryUnitOutput.h"

namespace kv {

namespace {
// Pounds to short tons: 4000 lb/ac times 0.0005 shows as 2.00.
constexpr double kTonsPerPound = 0.0005;
const char* const kLoadPattern = "####0.00";
}  // namespace

void FillCrownSurfaceRow(frmKV2& w, const BoundaryUnitOutput& o) {
    auto load = [&](int index, double pounds) {
        w.txtKVSurf[index]->setText(Formatted(pounds * kTonsPerPound, kLoadPattern));
    };
    w.txtKVSurf[1]->setText("0");
    load(2, o.WeightCrownSurfacePerAcreFoliage);
    load(3, o.WeightCrownSurfacePerAcre1Hour);
    // From the 10-hour class on, the top weights join the crown-surface ones, and at 1000 hours
    // the bole weight as well.
    load(4, o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour);
    load(5, o.WeightCrownSurfacePerAcre100Hour + o.WeightTopPerAcre100Hour);
    load(6, o.WeightTopPerAcre1000Hour + o.WeightBolePerAcre1000Hour + o.WeightCrownSurfacePerAcre1000Hour);
    // The sums read the boxes as shown, with two decimals.
    const double withFoliage = Leading(w.txtKVSurf[2]) + Leading(w.txtKVSurf[3]) +
                               Leading(w.txtKVSurf[4]) + Leading(w.txtKVSurf[5]);
    // Box 8 sums foliage through 100-hour and box 0 the same without foliage; neither takes the
    // 1000-hour box 6. Since rounded boxes are read back, two 1.004 loads total 2.00, not 2.01.
    w.txtKVSurf[8]->setText(Formatted(withFoliage, kLoadPattern));
    const double withoutFoliage = NumberValueOf(w.txtKVSurf[3]->text()) + Leading(w.txtKVSurf[4]) +
                                  Leading(w.txtKVSurf[5]);
    w.txtKVSurf[0]->setText(Plain(withoutFoliage));
}

DepthConstants DepthConstantsFor(int activityIndex, int speciesIndex) {
    static const double activity[] = {0.728, 0.767, 0.94, 1.22, 0.877, 0.542};
    static const double d2[] = {0.289, 0.317, 0.317, 0.278};
    static const double a[] = {1.13, 1.25, 1.13, 1.13};
    DepthConstants c;
    // An index outside a table keeps the default, so with no species d2 and a stay 0, the divisor
    // becomes 0 and FuelbedDepth returns false.
    if (activityIndex >= 0 && activityIndex < 6) c.activity = activity[activityIndex];
    if (speciesIndex >= 0 && speciesIndex < 4) {
        c.d2 = d2[speciesIndex];
        c.a = a[speciesIndex];
    }
    return c;
}

bool FuelbedDepth(const DepthConstants& c, double slopePercent, double load10Hour, double& depth) {
    // Example: species 0 on a flat slope gives a divisor of about 1.8246, so a 7.30 t/ac 10-hour
    // load yields d of about 4 and, with activity 0, a depth of about 0.728 x 2 = 1.456.
    const double divisor = (1 + std::pow(slopePercent / 100, 2)) * (c.d2 * 11.64 * c.a * 0.48);
    if (divisor == 0 || !std::isfinite(divisor)) return false;
    const double d = load10Hour / divisor;
    if (d < 0 || !std::isfinite(d)) return false;
    depth = c.activity * std::sqrt(d);
    return std::isfinite(depth);
}

void ComputeFuelbedDepthAndTotals(frmKV2& w, double& suggestedDepth) {
    const DepthConstants c = DepthConstantsFor(w.CrownFactors().Activity(), w.CrownFactors().PredominantSpecies());
    const double slope = w.AnalysisArea().Read().slopePercent;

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
    // Totals cover the load columns; box 1 holds the depth, worked out next from the total 10-hour
    // load in box 4.
    for (int i : {0, 8, 2, 3, 4, 5, 6})
        w.txtTotSurf[i]->setText(Formatted(Leading(w.txtKVSurf[i]) + Leading(w.txtDDWSurf[i]), kLoadPattern));

    double totalDepth = 0;
    const bool totalDepthKnown = FuelbedDepth(c, slope, Leading(w.txtTotSurf[4]), totalDepth);
    if (totalDepthKnown) w.txtTotSurf[1]->setText(Plain(totalDepth));

    if (Program().FireOnlyMode) {
        // The depth given with the dead and down fuel stays; the computed one
        // is offered by the suggest key.
        if (totalDepthKnown) suggestedDepth = NumberValueOf(w.txtTotSurf[1]->text());
        // suggestedDepth keeps its earlier value when no total depth could be computed, so the
        // suggest button can stay visible from an earlier call.
        w.txtTotSurf[1]->setText(w.txtDDWSurf[1]->text());
        w.cmdSuggestFBD->setVisible(suggestedDepth > 0);
    }
}

}  // namespace kv
