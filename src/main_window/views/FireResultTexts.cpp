/*
 * Turns a fire behaviour run's figures into the texts that the results and effects pages show.
 * Each helper picks a display pattern for FormatNumber or falls back to GeneralNumberText, and a
 * figure the run left empty becomes "N/C". TreeEffectsRowOf fills a row's ten shown columns first
 * and then ten fixed-width sort keys. Some keys are built from the shown texts, so those texts
 * must already be set.
 */
#include "main_window/views/FireResultTexts.h"

#include "common/Format.h"
#include "common/Numbers.h"
#include "fire_run/TreeMortality.h"

namespace kv {

namespace {

// A sort key of fixed width for a value its column already shows rounded to
// the same decimals: the shown digits with zeros in front. A text that is no
// plain unsigned number (a sign, letters) goes through the pattern instead.
std::string ZeroPadded(const std::string& shown, std::string_view keyPattern) {
    // Plain means non-empty and made only of digits and points. A sign or letters make the text go
    // through FormatText instead of being padded.
    const bool plain = !shown.empty() && shown.find_first_not_of("0123456789.") == std::string::npos;
    if (!plain) return FormatText(shown, keyPattern);
    // Padding goes on the left only, so a text as wide as the pattern or wider is returned whole,
    // never cut.
    if (shown.size() >= keyPattern.size()) return shown;
    // For example, "45" against "0000" gets two zeros and becomes "0045".
    return std::string(keyPattern.size() - shown.size(), '0') + shown;
}

}  // namespace

std::string FigureText(const std::optional<double>& figure, const char* pattern) {
    // An empty figure gives "N/C" and never reaches the pattern.
    return figure ? FormatNumber(*figure, pattern) : "N/C";
}

std::string CompareMarkText(CompareMark mark) {
    switch (mark) {
        case CompareMark::Exceeded: return ">";
        case CompareMark::NotExceeded: return "<";
        case CompareMark::NoCritical: return " ";
        case CompareMark::NotShown: return "";
    }
    // Only reached for a value outside the four cases; it gives the same empty text as NotShown.
    return "";
}

std::string FireRateText(const CrownFireFigures& crown) {
    // The pattern depends on which box the rate was taken from, so the rate looks the same as it
    // does there.
    return FormatNumber(crown.fireRateOfSpread,
                        crown.fireRateSource == FireRateSource::Crown ? "####.0" : "####0.0");
}

std::string RateUsedText(double rate) { return "ROS used: " + GeneralNumberText(rate) + " (ch/hr)"; }

std::string CanopyIntensityText(const CrownFireFigures& crown) {
    // A surface fire gets the pattern; any other fire type gets a general number.
    if (IsSurfaceFire(crown.fireType)) return FormatNumber(crown.canopyIntensity, "#####.0");
    return GeneralNumberText(crown.canopyIntensity);
}

std::optional<std::string> CrownFractionTip(const CrownFireFigures& crown) {
    // With no computed fraction there is no tooltip, and the caller leaves the box's old tip in
    // place.
    if (!crown.computedCrownFraction) return std::nullopt;
    if (crown.diagnostics && crown.diagnostics->method == CrownFractionMethod::Exponential)
        return FormatNumber(*crown.computedCrownFraction, "####0.00");
    return GeneralNumberText(*crown.computedCrownFraction);
}

std::string CrowningWindRateText(const CrownFractionDiagnostics& d) {
    if (d.method == CrownFractionMethod::Exponential) return "RP4 Method";
    return "ROS-SA: " + GeneralNumberText(d.crowningWindRate.value_or(0));
}

std::string InitiationRateText(const CrownFractionDiagnostics& d) {
    const char* prefix = d.method == CrownFractionMethod::Exponential ? "RP4 Method: Rcrit: " : "ROS-Init: ";
    return prefix + GeneralNumberText(d.initiationRate);
}

TreeEffectsRowTexts TreeEffectsRowOf(const TreeEffect& tree) {
    namespace col = tree_effects_column;
    TreeEffectsRowTexts c;
    c[col::PlotId] = tree.plotNum;
    // The sort keys below pad several of these shown texts, so the shown columns must be filled
    // first.
    c[col::TreeNo] = FormatText(tree.treeNum, "####0");
    c[col::Dia] = FormatNumber(tree.dbh, "###0.0");
    c[col::Species] = tree.speciesName;
    c[col::Height] = std::to_string(tree.height);
    c[col::CrownRatio] = FormatNumber(tree.crownRatio, "0.00");
    c[col::TreesRemaining] = FormatNumber(tree.treesRemaining, "#####0.000");
    c[col::StructStage] = tree.crownClass;
    c[col::FirstSortKey + 0] = ZeroPadded(c[col::TreeNo], "000000");
    // This key is formatted from the raw diameter, not from the shown one-decimal text.
    c[col::FirstSortKey + 1] = FormatNumber(tree.dbh, "000");
    c[col::FirstSortKey + 2] = FormatText(tree.speciesCode, "!@@@@");
    c[col::FirstSortKey + 3] = ZeroPadded(c[col::Height], "0000");
    c[col::FirstSortKey + 4] = ZeroPadded(c[col::CrownRatio], "000.00");
    c[col::FirstSortKey + 5] = FormatNumber(tree.treesRemaining, "0000000");
    c[col::FirstSortKey + 6] = FormatText(tree.crownClass, "@@");
    // Key 19 belongs to column 0, the plot, as the header's column layout sets out.
    c[col::FirstSortKey + 9] = FormatText(tree.plotNum, "@@@@");
    // Mortality columns are filled only when both figures exist. Otherwise they and their keys all
    // read "N/C".
    if (tree.probabilityOfMortality && tree.crownVolumeScorched) {
        const double volume = *tree.crownVolumeScorched;
        c[col::Mortality] = FormatNumber(*tree.probabilityOfMortality, "##0");
        c[col::CrownVolumeScorch] = volume == NoCrownVolume ? "n/a" : FormatNumber(volume, "##0");
        c[col::FirstSortKey + 7] = ZeroPadded(c[col::Mortality], "0000");
        // "n/a" is not plain, so ZeroPadded would not pad it. The key is formatted from the volume
        // value itself instead, which keeps these rows in a numeric order.
        c[col::FirstSortKey + 8] = volume == NoCrownVolume ? FormatNumber(volume, "0000")
                                                           : ZeroPadded(c[col::CrownVolumeScorch], "0000");
    } else {
        for (int i : {col::Mortality, col::CrownVolumeScorch, col::FirstSortKey + 7, col::FirstSortKey + 8})
            c[i] = "N/C";
    }
    return c;
}

}  // namespace kv
