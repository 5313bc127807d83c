/*
 * Computes the bole weight of cut eastern trees. Hardwoods use the stem equation (f·D²·H + e)·d,
 * or for three surrogates a stem weight per 1-inch class, and the result is then scaled by the
 * boles-left share. Softwoods use the same equation for three surrogates. The others take a stem
 * frustum weight times a species factor, less a top deduction by class. A DBH floor, or a class
 * without a value, returns without touching the bole, which ComputeBoleAndTops has already zeroed.
 */
#include "crown/equations/EasternBole.h"

#include "common/Version.h"
#include "crown/equations/EquationMath.h"
#include "crown/equations/StemFrustum.h"
#include "crown/equations/WesternBoleAndTops.h"

namespace kv {

// Example with kStemWeightCAXX, whose first class is 5 and which lists eleven values: class 4
// gives none, class 5 gives 74, class 15 gives 2043 and class 16 gives 2623.
std::optional<double> ClassValues::For(int c) const {
    if (c < firstClass) return below;
    if (c > LastListedClass()) return above;
    return listed[static_cast<std::size_t>(c - firstClass)];
}

const ClassValues kStemWeightLITU{
    5, std::nullopt,
    {42, 108, 196, 308, 451, 630, 851, 1011, 1185, 1403, 1572, 1785, 2012, 2252, 2505, 2775, 3053},
    3348};
const ClassValues kStemWeightQUAL{5, std::nullopt,
                                  {85, 156, 239, 338, 454, 589, 742, 874, 1014, 1162, 1321, 1488,
                                   1663, 1848, 2042, 2246, 2458, 2679, 2910, 3149},
                                  3398};
const ClassValues kStemWeightCAXX{
    5, std::nullopt, {74, 139, 212, 295, 389, 494, 613, 860, 1173, 1564, 2043}, 2623};

const ClassValues kTopDeductionPIBA2{
    4, std::nullopt, {36.9, 31.3, 25.6, 22.8, 20.0, 18.4, 16.7, 15.6, 14.5, 13.6, 12.8, 12.2}, 11.5};
const ClassValues kTopDeductionTSCA{
    6, std::nullopt,
    {24.7, 22.6, 20.6, 19.4, 18.1, 17.3, 16.5, 16.0, 15.5, 15.0, 14.6, 14.3, 14.0, 13.7}, 13.5};
// PIRU, THOC2 and PIST give a value below their first class, so their small classes still take a
// deduction. The other four return no bole there.
const ClassValues kTopDeductionPIRU{
    7, 24.0, {21.9, 19.8, 18.6, 17.3, 16.5, 15.7, 15.1, 14.6, 14.2, 13.8, 13.4, 13.1, 12.8}, 12.6};
const ClassValues kTopDeductionPIRI{
    4, std::nullopt,
    {31.8, 27.1, 22.4, 20.2, 17.9, 16.6, 15.3, 14.5, 13.7, 13.0, 12.4, 11.9, 11.4, 11.1}, 10.7};
const ClassValues kTopDeductionPIMA{
    4, std::nullopt, {37.6, 32.5, 27.5, 25.1, 22.7, 21.3, 19.8, 18.9, 18.0, 17.3, 16.7, 16.2}, 15.8};
const ClassValues kTopDeductionTHOC2{
    7, 17.2, {15.6, 14.1, 13.2, 12.4, 11.8, 11.3, 10.9, 10.5, 10.2, 9.9, 9.7, 9.6, 9.4}, 9.2};
const ClassValues kTopDeductionPIST{
    6, 22.7, {20.9, 19.0, 18.0, 16.9, 16.2, 15.5, 15.1, 14.6, 14.3, 13.9, 13.6, 13.3, 13.1}, 12.9};

namespace {

// (f D^2 H + e) x d
double StemEquation(const EquationTree& t, double f, double e, double d) {
    return (f * t.DBH * t.DBH * t.Height + e) * d;
}

// A small D²·H with a negative intercept makes the stem negative. Example: QURU with D 5 and H 5
// gives (0.158·25·5 − 28)·0.8889 = −7.33, so the bole is 0.
void SetBoleLeft(double stem, const EquationTree& t, double& bole) {
    double left = stem * t.BolesLeftProportion;
    bole = left > 0 ? left : 0;
}

}  // namespace

void ComputeEasternHardwoodBole(const EquationTree& t, const std::string& s, double& bole,
                                ComputationPrompts& prompts) {
    const double D = t.DBH;
    double V;
    if (s == "POTR5") {
        // These DBH floors belong to this method alone; the caller calls it without a DBH check.
        if (!(D > 3)) return;
        V = StemEquation(t, 0.128, -2, 0.9211);
    } else if (s == "QURU" || s == "FAGR") {
        if (!(D > 4)) return;
        V = StemEquation(t, 0.158, -28, 0.8889);
    } else if (s == "ACRU" || s == "PRSE") {
        if (!(D > 4)) return;
        V = StemEquation(t, 0.127, -16.8, 0.9074);
    } else if (s == "BEPA") {
        if (!(D > 4)) return;
        V = StemEquation(t, 0.137, -35.9, 0.8727);
    } else if (s == "LITU" || s == "QUAL" || s == "CAXX") {
        const ClassValues& table = s == "LITU" ? kStemWeightLITU
                                   : s == "QUAL" ? kStemWeightQUAL
                                                 : kStemWeightCAXX;
        // These three tables have no value below class 5, so smaller classes return with no bole.
        std::optional<double> v = table.For(OneInchClass(D));
        if (!v) return;
        V = *v;
    } else {
        // Any other surrogate shows the notice and ends with a bole of 0.
        prompts.Tell(kInvalidHardwoodNotice, kApplicationTitle);
        V = 0;
    }
    SetBoleLeft(V, t, bole);
}

void ComputeEasternSoftwoodBole(const EquationTree& t, const std::string& s, double density,
                                double& bole) {
    if (s == "ABBA" || s == "PIRE" || s == "PIGL") {
        // Repeats the DBH > 3 floor that the caller already applies to ABBA, PIRE and PIGL.
        if (!(t.DBH > 3)) return;
        double V = s == "PIRE"   ? StemEquation(t, 0.154, 10.3, 0.8913)
                   : s == "ABBA" ? StemEquation(t, 0.127, 14.3, 0.9429)
                                 : StemEquation(t, 0.116, 87.5, 0.9167);
        SetBoleLeft(V, t, bole);
        return;
    }

    struct Frustum {
        const char* surrogate;
        const ClassValues& deduction;
        double factor;
    };
    static const Frustum kFrustums[] = {
        {"PIBA2", kTopDeductionPIBA2, 1.114}, {"TSCA", kTopDeductionTSCA, 1.2},
        {"PIRU", kTopDeductionPIRU, 1.267},   {"PIRI", kTopDeductionPIRI, 1.209},
        {"PIMA", kTopDeductionPIMA, 1.267},   {"THOC2", kTopDeductionTHOC2, 1.173},
        {"PIST", kTopDeductionPIST, 1.232}};
    double P = 0, factor = 1;  // any other surrogate: no deduction, no factor
    for (const auto& f : kFrustums) {
        if (s != f.surrogate) continue;
        std::optional<double> p = f.deduction.For(OneInchClass(t.DBH));
        // A class without a deduction value returns with no bole.
        if (!p) return;
        P = *p;
        factor = f.factor;
    }
    // StemWeight already takes the rotten and boles-left shares, so this path does not go through
    // SetBoleLeft.
    double W = StemWeight(StemFrustumVolume(t.DBH, t.Height), density, t.RottenProportion,
                          t.BolesLeftProportion) *
               factor;
    // Example: PIRU in class 7 with a stem weight of 20 gives 20·1.267 = 25.34 − 21.9 = 3.44. A
    // stem weight of 15 gives 19.005 − 21.9, which is clamped to 0.
    double b = W - P;
    bole = b > 0 ? b : 0;
}

}  // namespace kv
