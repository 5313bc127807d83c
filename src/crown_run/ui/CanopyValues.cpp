/*
 * Fills the main window's canopy boxes from a calculated analysis area: the summary values and
 * bulk density, the what-if canopy base heights, and the spotting defaults.
 * ShowCalculatedCanopyValues writes the base and ceiling height boxes that
 * FillWhatIfCanopyBaseHeights then reads back, so it must run first. The what-if list gets each
 * candidate base height's density from LayerBulkDensity. A height of -999 marks a value the
 * calculation did not compute and shows as N/C; a height of zero shows as N/A.
 */
#include "crown_run/ui/CanopyValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/services/UserDialogs.h"
#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "crown_run/ui/WindowText.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "model/BoundaryUnit.h"

namespace kv {

namespace {
// Outside Super User Mode, a calculated density above this cap is replaced by it in the density
// box.
constexpr double kDensityCap = 0.062;  // lb/ft3
constexpr double kNotComputed = -999;

// Canopy fuel available for crowning, lb/ac.
double AvailableCanopyFuel(const BoundaryUnit& unit) {
    // Foliage counts whole, but 1-hour fuel counts only by its crowning share. For example, 1,000
    // lb foliage, 400 lb 1-hour fuel and a share of 0.5 give 1,200 lb/ac.
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    return o.WeightNetCrownPerAcre1Hour * unit.Proportion1hourFuelsCrowningContribution +
           o.WeightNetCrownPerAcreFoliage;
}
}  // namespace

// Spreads `load` (lb/ac) over the layer from `bottom` to `top`. The layer's volume per acre is
// 43,560 ft² times its depth in feet. Any negative input gives 0. A zero-depth layer is widened to
// 1 ft by raising `top`, and the caller sees the raised value. For example, 1,200 lb/ac between 10
// and 30 ft gives 1,200 / 871,200, which rounds to 0.0014 lb/ft³ at four places.
double LayerBulkDensity(double load, int16_t bottom, int16_t& top) {
    if (load < 0 || bottom < 0 || top < 0) return 0;
    if (top == bottom) {
        if (top == std::numeric_limits<int16_t>::max()) RaiseError(err::Overflow, "Overflow");
        ++top;
    }
    const long long area = (static_cast<long long>(top) - bottom) * 43560LL;
    if (area > std::numeric_limits<int32_t>::max() || area < std::numeric_limits<int32_t>::min())
        RaiseError(err::Overflow, "Overflow");
    const double d = load / static_cast<double>(area);
    return RoundHalfAway(d, 4);
}

void ShowCalculatedCanopyValues(frmKV2& w, const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    w.txtStandHeight->setText(Formatted(WholePart(o.StandHeight), "###"));
    w.txtAvgCrownFuel->setText(Plain(AvailableCanopyFuel(unit) * 0.0005));

    if (o.CanopyBulkDensity > kDensityCap) {
        // In Super User Mode the box keeps what it had: the fire calculation
        // there accepts densities above the cap.
        if (!Program().SuperUserMode) {
            ShowMessage(&w,
                        "The calculated Canopy Bulk Density is " + Plain(o.CanopyBulkDensity) +
                            " #/ft3.\rThis exceeds the allowable limit and will be set to 0.062 #/ft3.",
                        MessageIcon::Information);
            w.txtAvgCBD->setText("0.062");
        }
    } else {
        w.txtAvgCBD->setText(Plain(o.CanopyBulkDensity));
    }

    // Only the N/A and N/C cases fill the CBH-used box here. A computed base height leaves that
    // box for FillWhatIfCanopyBaseHeights.
    if (o.CanopyBaseHeight == 0) {
        w.txtCanopyHeight[0]->setText("N/A");
        w.txtCBHUsed->setText("N/A");
    } else if (o.CanopyBaseHeight == kNotComputed) {
        w.txtCanopyHeight[0]->setText("N/C");
        w.txtCBHUsed->setText("N/C");
    } else {
        w.txtCanopyHeight[0]->setText(Formatted(o.CanopyBaseHeight, "###"));
    }
    // A ceiling of 0 or -999 overwrites the base height box too, so a base height number is never
    // shown without a ceiling.
    if (o.CanopyCeilingHeight == 0) {
        w.txtCanopyHeight[1]->setText("N/A");
        w.txtCanopyHeight[0]->setText("N/A");
    } else if (o.CanopyCeilingHeight == kNotComputed) {
        w.txtCanopyHeight[1]->setText("N/C");
        w.txtCanopyHeight[0]->setText("N/C");
    } else {
        w.txtCanopyHeight[1]->setText(Formatted(o.CanopyCeilingHeight, "###"));
    }

    w.txtAreaCBD->setText(Formatted(o.CanopyBulkDensity, "###0.0000"));
    // The rounded density times the adjustment factor, not capped.
    w.txtCBDUsed->setText(Plain(w.CrownFactors().CbdAdjustment() * NumberValueOf(w.txtAreaCBD->text())));
    w.txtbasal->setText(Formatted(o.BasalArea, "###0.0"));
}

void FillWhatIfCanopyBaseHeights(frmKV2& w, const BoundaryUnit& unit, int16_t storedOverrideCBH) {
    const QString ceilingText = w.txtCanopyHeight[1]->text();
    const bool ceilingNotComputed = ceilingText == "N/C";
    w.cboCanopyBaseHeightPlay->clear();

    const double ceiling = Leading(ceilingText);
    // When the ceiling box holds a positive number, each whole base height from the shown base up
    // to the ceiling is listed with the density of the canopy between it and the ceiling. The
    // override heights listed are 1 to ceiling − 1.
    if (ceiling > 0) {
        const int16_t first = ToInt16(Leading(w.txtCanopyHeight[0]));
        const int16_t last = ToInt16(ceiling);
        const double load = AvailableCanopyFuel(unit);
        for (int h = first; h <= last; ++h) {
            int16_t top = ToInt16(ceiling);
            // At the ceiling itself the layer has no depth, so LayerBulkDensity treats it as 1 ft.
            // `top` is reset on each pass because that call can raise it.
            const double d = LayerBulkDensity(load, static_cast<int16_t>(h), top);
            const QString height = QString::fromStdString(FormatText(FormatNumber(h, "##0"), "@@@"));
            // The item data holds the density in millionths as an integer: 0.0014 lb/ft³ becomes
            // 1,400.
            w.cboCanopyBaseHeightPlay->addItem(height + "  - " + Plain(d), QVariant(ToInt32(d * 1000000)));
        }
        w.cboCBHPlay->clear();
        const int16_t overrides = ToInt16(ceiling - 1);
        for (int i = 1; i <= overrides; ++i) w.cboCBHPlay->addItem(FromStd(BlankLedNumberText(i)));
    } else if (!ceilingNotComputed) {
        w.cboCBHPlay->clear();
        w.cboCBHPlay->addItem("N/A");
        w.cboCanopyBaseHeightPlay->addItem("0");
    }
    // With no ceiling computed, any override from 1 to 100 ft can be chosen, starting at 1.
    if (ceilingNotComputed) {
        w.cboCBHPlay->clear();
        for (int i = 1; i <= 100; ++i) w.cboCBHPlay->addItem(FromStd(BlankLedNumberText(i)));
        w.cboCBHPlay->setEditText("1");
    }

    // An empty list gets a single "0" entry. Otherwise the first entry is selected, and the used
    // CBH is the number it starts with times the crown-factor CBH adjustment, rounded half to even
    // at five places.
    if (w.cboCanopyBaseHeightPlay->count() == 0) {
        w.txtCBHUsed->setText("0");
        w.cboCanopyBaseHeightPlay->addItem("0");
    } else {
        w.cboCanopyBaseHeightPlay->setCurrentIndex(0);
        const double adjust = w.CrownFactors().CbhAdjustment();
        w.txtCBHUsed->setText(Plain(RoundHalfEven(adjust * Leading(w.cboCanopyBaseHeightPlay), 5)));
    }

    auto enableChoice = [&](bool on) {
        w.cboCBHPlay->setEnabled(on);
        w.optCalcCBH->setEnabled(on);
        w.optOverRideCBH->setEnabled(on);
    };
    if (!ceilingNotComputed) {
        if (Leading(w.txtCBHUsed) == 0) {
            w.txtCBHUsed->setText("N/A");
            enableChoice(false);
        } else {
            enableChoice(true);
        }
        // A stored override is shown unless it is 0 or, less 1, exceeds the number of listed
        // heights; otherwise the override box starts from the used CBH.
        const QString overrideText =
            storedOverrideCBH == 0 || storedOverrideCBH - 1 > w.cboCBHPlay->count()
                ? w.txtCBHUsed->text()
                : Plain(storedOverrideCBH);
        w.cboCBHPlay->setEditText(overrideText);
    } else {
        // With no ceiling, the calculated option is selected, the critical flame values show N/C,
        // and the crown fraction burnt and crown spread rate show 0.
        w.txtCBHUsed->setText("N/C");
        enableChoice(true);
        w.optCalcCBH->setChecked(true);
        w.optOverRideCBH->setChecked(false);
        w.txtCriticalFlameLen->setText("N/C");
        w.txtCriticalFLI->setText("N/C");
        w.txtCrownFractBurnt->setText("0");
        w.txtCrownROS->setText("0");
    }
}

void ShowSpottingDefaults(frmKV2& w, const BoundaryUnit& unit, double dbhSum, double tpaSum) {
    w.chkCalcSpot->setChecked(false);
    // The trees-per-acre weighted mean DBH, held between 5 and 40 whenever the trees-per-acre sum
    // is nonzero. For example, a sum of 1,500 over 100 trees per acre gives 15, and a sum of 300
    // gives 3, which is raised to 5.
    double m = tpaSum > 0 ? dbhSum / tpaSum : dbhSum;
    if (tpaSum != 0) m = std::clamp(m, 5.0, 40.0);
    w.txtDBHSpot->setText(Plain(WholePart(m)));
    // The spotting ignition inputs start as copies of the main 1-hour moisture, temperature and
    // wind speed boxes.
    w.txt1HrFMSpotIgnite->setText(w.txt1HrFM->text());
    w.txt1HrFMSpotIgniteRef->setText(w.txt1HrFMReference->text());
    w.txtTempSpotIgnite->setText(w.txtTemp->text());
    w.txtWSSpotIgnite->setText(w.txtWS->text());
    const double ceiling = unit.BoundaryUnitOutput.CanopyCeilingHeight;
    // Both the spotting cover height and the tree height come from the canopy ceiling, rounded
    // half to even, or show N/C when it was not computed.
    w.txtCoverHeightSpot->setText(ceiling == kNotComputed ? QString("N/C") : Plain(RoundHalfEven(ceiling)));
    w.txtTreeHeightSpotIgnite->setText(w.txtCoverHeightSpot->text());
}

}  // namespace kv
