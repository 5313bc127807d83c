/*
 * Checks the fire calculation's environment boxes against fixed ranges, and the spotting boxes too
 * while spotting is checked, and collects the message of each failure. Each check pairs a reader
 * of one frmKV2 control with inclusive low and high bounds and a message. Two static tables, built
 * on first use, hold the environment and spotting checks. EnvironmentRangeErrors walks them in
 * order through AppendFailures, which tests each box through InRange.
 */
#include "fire_run/ui/EnvironmentRangeChecks.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "common/Numbers.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

// One table entry: text reads the control from the window, low and high are inclusive bounds, and
// message is appended as written when the value falls outside them.
struct RangeCheck {
    std::function<QString(const frmKV2&)> text;
    double low;
    double high;
    const char* message;
};

// Turns a pointer to a frmKV2 widget member into a reader of that widget's text, so each entry
// names its box only once.
template <class Box>
std::function<QString(const frmKV2&)> TextOf(Box* frmKV2::*box) {
    return [box](const frmKV2& w) { return (w.*box)->text(); };
}

const std::vector<RangeCheck>& EnvironmentChecks() {
    // Built on the first call and kept; the order of the entries is the order of the messages.
    static const std::vector<RangeCheck> checks = {
        {TextOf(&frmKV2::txt1HrFMReference), 1, 60,
         "1 Hour Reference Fuel Moisture must be in range of 1-60% "},
        {TextOf(&frmKV2::txt1HrFM), 1, 60, "1 Hour Fuel Moisture must be in range of 1-60% "},
        {TextOf(&frmKV2::txt10hrFM), 1, 60, "10 Hour Fuel Moisture must be in range of 1-60% "},
        {TextOf(&frmKV2::txt100hrFM), 1, 60, "100 Hour Fuel Moisture must be in range of 1-60% "},
        {TextOf(&frmKV2::txtHerbFM), 30, 300, "Herb Fuel Moisture must be in range of 30-300% "},
        {TextOf(&frmKV2::txtWoodyFM), 30, 300, "Shrub Fuel Moisture must be in range of 30-300% "},
        {TextOf(&frmKV2::txtMidFlameWind), 0, 60, "Midflame Wind must be in range of 0-60 MPH "},
        {TextOf(&frmKV2::txtTemp), -40, 120, "Temperature must be in range of -40 to 120 f "},
        {[](const frmKV2& w) { return w.cboSlope[1]->currentText(); }, 0, 604,
         "Slope must be in the range 0 to 604% "},
    };
    return checks;
}

const std::vector<RangeCheck>& SpottingChecks() {
    static const std::vector<RangeCheck> checks = {
        {TextOf(&frmKV2::txtTempSpotIgnite), -40, 120,
         "Spot Temperature must be in range of -40 to 120 f "},
        {TextOf(&frmKV2::txt1HrFMSpotIgniteRef), 1, 60,
         "Spot Reference 1 Hour Fuel Moisture must be in range of 1 - 60% "},
        {TextOf(&frmKV2::txt1HrFMSpotIgnite), 1, 60,
         "Spot 1 Hour Fuel Moisture must be in range of 1 - 60% "},
        {TextOf(&frmKV2::txtWSSpotIgnite), 0, 80, "Spot Wind must be in range of 0 - 80 MPH "},
        {TextOf(&frmKV2::txtTreeHeightSpotIgnite), 0, 300,
         "Spot Tree Height must be in range of 0 - 300 feet "},
        {TextOf(&frmKV2::txtCoverHeightSpot), 0, 300,
         "Spot Mean Cover Height must be in range of 0 - 300 feet "},
        {TextOf(&frmKV2::txtDBHSpot), 2, 40, "Spot DBH must be in range of 2 - 40 inches "},
        {TextOf(&frmKV2::txtTreesTorch), 1, 30,
         "Spot Torching Trees must be in range of 1 - 30 trees "},
    };
    return checks;
}

// A number too large for a double is out of every range.
bool InRange(const QString& text, double low, double high) {
    try {
        // Only the leading number counts: "12abc" passes as 12. A box with no number reads 0,
        // which passes the ranges that include 0, such as wind, slope or temperature, and fails
        // the rest.
        const double value = LeadingValue(text.toStdString());
        // Both bounds are inclusive: 60 passes a 1-60 check, and 60.01 fails it.
        return value >= low && value <= high;
    } catch (const KavarinError&) {
        return false;
    }
}

void AppendFailures(const frmKV2& window, const std::vector<RangeCheck>& checks, QString& errors) {
    for (const RangeCheck& check : checks) {
        // A failing check appends its message and a carriage return; a passing one adds nothing.
        if (!InRange(check.text(window), check.low, check.high))
            errors += QString(check.message) + QChar('\r');
    }
}

}  // namespace

QString EnvironmentRangeErrors(const frmKV2& window) {
    QString errors;
    AppendFailures(window, EnvironmentChecks(), errors);
    // Spotting values are checked only while chkCalcSpot is checked, and their messages follow the
    // environment ones.
    if (window.chkCalcSpot->isChecked()) AppendFailures(window, SpottingChecks(), errors);
    return errors;
}

}  // namespace kv
