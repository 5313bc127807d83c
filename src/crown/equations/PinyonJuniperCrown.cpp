/*
 * Both sets convert DBH to centimetres and height to metres and estimate a crown diameter. They
 * feed its logarithm into log-linear equations whose kilogram results are converted to pounds.
 * Pinyon runs four equations on a stem diameter derived from DBH. Juniper gives foliage by an
 * equation of its own and three woody positions on DBH itself. In Super User Mode each set then
 * shows a Yes/No box of its inputs, and a No stores the set's key so later trees skip the box.
 */
#include "crown/equations/PinyonJuniperCrown.h"

#include <string>
#include <vector>

#include "common/Numbers.h"
#include "crown/equations/EquationMath.h"

namespace kv {

namespace {

struct Coefficients {
    double a, b, c, d;
};

// 2.205 x exp(a ln X - b + c ln CD - d ln CD ln X), X the stem diameter.
double Weight(const Coefficients& k, double x, double cd) {
    // Ln raises for a value not above 0. The crown diameter helpers never return one, since they
    // fall back to 1.
    double lnX = Ln(x), lnCD = Ln(cd);
    return kPoundsPerKilogram * Exp(k.a * lnX - k.b + k.c * lnCD - k.d * lnCD * lnX);
}

// Whether the diagnostics of a set are shown: in Super User Mode, until the
// user has answered No. Their texts are written only then.
bool ShowsDiagnostics(bool superUserMode, const ComputationPrompts& prompts, const char* key) {
    return superUserMode && !prompts.suppressed.count(key);
}

void ShowDiagnostics(ComputationPrompts& prompts, const char* key, const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines are joined by a carriage return, with none before the first.
        if (i) text += '\r';
        text += lines[i];
    }
    // An empty caption: the box carries the program's own title.
    if (!prompts.AskYesNo(text, "")) prompts.suppressed.insert(key);
}

}  // namespace

double PinyonStemDiameter(double dbhCm) {
    // The negative exponent makes a DBH of 0 overflow, so callers check for a positive DBH first.
    return 2.118 * Power(dbhCm, 0.8242) + 2.113 * Power(dbhCm, -0.2271);
}

double PinyonCrownDiameter(double D, double Hm) {
    double cd = 1.53972 - 0.16046 * Hm + 0.18447 * D - 0.000676 * D * D;
    // An estimate of 0 or less, as a large height can give, falls back to 1. This keeps Ln(cd)
    // defined in the weight equations.
    return cd > 0 ? cd : 1;
}

double JuniperCrownDiameter(double D, double Hm) {
    double cd = 2.13241 - 0.31559 * Hm + 0.22356 * D - 0.00107 * D * D;
    return cd > 0 ? cd : 1;
}

void ComputeCrownPIMO(const EquationTree& t, CrownWeights& w, bool superUserMode,
                      ComputationPrompts& prompts) {
    RequirePositiveDbh(t.DBH, "PIMO");
    double D = t.DBH * kCentimetresPerInch;
    double Hm = t.Height * kMetresPerFoot;
    double dsh = PinyonStemDiameter(D);
    double cd = PinyonCrownDiameter(D, Hm);
    // Row i fills position i, so the four rows run from foliage to 100-hr. The array is built once
    // for all calls.
    static const Coefficients k[4] = {{1.082, 2.434, 2.814, 0.378},
                                      {1.556, 4.078, 3.293, 0.571},
                                      {2.211, 6.128, 3.685, 0.727},
                                      {2.46, 6.843, 4.013, 0.742}};
    for (int i = 0; i < 4; ++i) w[i] = Weight(k[i], dsh, cd);
    w[ThousandHour] = 0;
    // Returns before any text is built when the box is not shown.
    if (!ShowsDiagnostics(superUserMode, prompts, kPinyonDiagnosticsKey)) return;
    ShowDiagnostics(prompts, kPinyonDiagnosticsKey,
                    {"Singleleaf Pinyon", "Tree: " + std::string(t.TreeNum),
                     " DSH(cm) = " + PlainNumberText(dsh), " DBH(cm) = " + PlainNumberText(D),
                     " Height(m) = " + PlainNumberText(Hm),
                     " Crown Dia(m) = " + PlainNumberText(cd), " Continue to show this box? "});
}

void ComputeCrownJUOS(const EquationTree& t, CrownWeights& w, bool superUserMode,
                      ComputationPrompts& prompts) {
    RequirePositiveDbh(t.DBH, "JUOS");
    double D = t.DBH * kCentimetresPerInch;
    double Hm = t.Height * kMetresPerFoot;
    double cd = JuniperCrownDiameter(D, Hm);
    // Juniper foliage has no interaction term; the woody classes use D itself.
    w[Foliage] = kPoundsPerKilogram * Exp(0.047 + 0.616 * Ln(D) + 1.219 * Ln(cd));
    static const Coefficients k[3] = {
        {1.251, 3.388, 3.071, 0.553}, {1.185, 3.182, 3.072, 0.451}, {1.293, 3.467, 3.693, 0.552}};
    // The offset of 1 keeps the foliage written above.
    for (int i = 0; i < 3; ++i) w[i + 1] = Weight(k[i], D, cd);
    w[ThousandHour] = 0;
    if (!ShowsDiagnostics(superUserMode, prompts, kJuniperDiagnosticsKey)) return;
    ShowDiagnostics(prompts, kJuniperDiagnosticsKey,
                    {"Utah Juniper", "Tree: " + std::string(t.TreeNum), " DBH(cm) = " + PlainNumberText(D),
                     " Height(m) = " + PlainNumberText(Hm),
                     " Crown Dia(m) = " + PlainNumberText(cd), " Continue to show this box? "});
}

}  // namespace kv
