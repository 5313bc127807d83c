/*
 * Computes the bole and three top weights of one cut western tree and writes them into the
 * caller's tops array and bole reference. Conifers above 5 in read a top weight from the log-log
 * top-volume tables and subtract it from a frustum stem weight to leave the bole. Small conifers
 * put their whole stem weight into the tops. Hardwoods look up their coefficients in a fixed table
 * and split the stem weight by volume ratios at 1 in, 3 in and the minimum top. A hardwood with no
 * table row shows a notice through prompts and returns without writing tops or bole.
 */
#include "crown/equations/WesternBoleAndTops.h"

#include <algorithm>
#include <cmath>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/Version.h"
#include "crown/equations/EquationMath.h"
#include "crown/equations/StemFrustum.h"
#include "crown/equations/TopVolumeTables.h"

namespace kv {

void ComputeConiferBoleAndTops(const EquationTree& t, const std::string& surrogate,
                               double density, int minimumTop, TopWeights& tops, double& bole) {
    // The column index below is minimumTop - 2 and each table has 7 columns, so only tops of 2 to
    // 8 in can be read.
    if (minimumTop < kFirstTopDiameter || minimumTop > kLastTopDiameter)
        RaiseError(err::SubscriptOutOfRange, "No top-volume table for a top of " +
                                                 std::to_string(minimumTop) + " in");
    const int g = TopVolumeGroup(surrogate);
    // The top-volume tables hold for DBH to 20 in (group 2) or 24 in and
    // heights to 120 ft; larger trees are read at those limits.
    double d = t.DBH;
    // The capped DBH and height feed only the top-volume equation. The frustum below still uses
    // the tree's raw DBH and height.
    if (g == 2 && d > 20) d = 20;
    if (g != 2 && d > 24) d = 24;
    double h = std::min<double>(t.Height, 120);
    const std::size_t gi = static_cast<std::size_t>(g - 1);
    const std::size_t ti = static_cast<std::size_t>(minimumTop - kFirstTopDiameter);
    double x = kTopVolumeA[gi][ti] + kTopVolumeB[gi][ti] * Log10(d) +
               kTopVolumeC[gi][ti] * Log10(d) * Log10(h);
    double T = density * Power(10, x);
    if (T < 0) T = 0;
    T *= TopFactor(surrogate);

    // Example shares: a 3 in top gives 2.6 % to tops[0] and the rest to tops[1], and leaves
    // tops[2] as it was. A 4 in top gives 1 %, 39.3 % and 59.7 %. Tops of 2 or 5 to 8 in give 0.3
    // %, 9.3 % and 90.4 %.
    if (minimumTop == 3) {
        tops[0] = 0.026 * T;
        tops[1] = T - tops[0];
    } else if (minimumTop == 4) {
        tops[0] = 0.01 * T;
        tops[1] = 0.393 * T;
        tops[2] = T - (tops[0] + tops[1]);
    } else {
        tops[0] = 0.003 * T;
        tops[1] = 0.093 * T;
        tops[2] = T - (tops[0] + tops[1]);
    }

    double S = StemWeight(StemFrustumVolume(t.DBH, t.Height), density, t.RottenProportion,
                          t.BolesLeftProportion);
    S *= BoleFactor(surrogate);
    // The bole is the scaled stem weight left after the top. If the top outweighs the stem, the
    // bole is clamped to 0 instead of going negative.
    bole = std::max(S - T, 0.0);
}

namespace {

// Unlisted surrogates return 0, so their tops end at 0. ABLA and TSHE switch to a DBH-only form
// when the height is 0 or less.
double SmallTreeStemWeight(const std::string& s, double D, double H) {
    if (s == "PIPO") return 0.9361 * D * D + 1.08;
    if (s == "PICO" || s == "PIAL") return 1.49 - 2.3876 * D + 2.2973 * D * D;
    if (s == "LAOC") return 0.6532 * D * D * D + 0.96;
    if (s == "PSME") return 1.5907 * D * D + 0.74;
    if (s == "ABGR") return 0.8024 * D * D + 0.62 + 0.1724 * D * D * D;
    if (s == "ABLA") return H > 0 ? 0.02692 * D * D * H + 0.28 + 0.1912 * D * H : 0.414 * D * D * D + 1.55;
    if (s == "THPL") return 0.3326 * D * D * D + 1.4364 * D;
    if (s == "PIMO3") return 0.5297 * D * D * D + 1.15;
    if (s == "TSHE") return H > 0 ? 0.06819 * D * D * H + 0.8334 * D + 0.31 : 1.665 * D * D + 0.11;
    if (s == "PIEN") return Exp(1.3803 * Ln(D) + 0.8381);
    return 0;  // southern pines and any other surrogate
}

// 10-hr and 100-hr shares of the small stem by 1-inch class (0,1], (1,2], ...
struct SmallTreeSplit {
    double tenHour, hundredHour;
};
constexpr SmallTreeSplit kSmallTreeSplits[5] = {
    {0.078, 0.914}, {0.032, 0.826}, {0.012, 0.308}, {0.006, 0.196}, {0.004, 0.118}};

}  // namespace

void ComputeSmallTreeTops(const EquationTree& t, const std::string& surrogate, TopWeights& tops,
                          double& bole, ComputationPrompts& prompts) {
    bole = 0;
    if (t.DBH > 5) {
        prompts.Tell(kSmallTreeNotice, kApplicationTitle);
        return;
    }
    // The negated test also returns on a NaN DBH.
    if (!(t.DBH > 0)) return;  // no stem to weigh
    // The stem weight is clamped at zero so that none of the three shares can come out negative.
    double W = std::max(SmallTreeStemWeight(surrogate, t.DBH, t.Height), 0.0);
    // With DBH in (0, 5], ceil gives a class from 1 to 5, so the index runs 0 to 4. For example, a
    // DBH of 2.3 uses class 3, {0.012, 0.308}, and the remaining 68 % goes to tops[2].
    const SmallTreeSplit& split = kSmallTreeSplits[static_cast<int>(std::ceil(t.DBH)) - 1];
    tops[0] = split.tenHour * W;
    tops[1] = split.hundredHour * W;
    tops[2] = W - (tops[0] + tops[1]);
}

// Every table row has c > 0 and e < 0, so the ratio falls as x grows. For a minimumTop of 3 or
// more, this gives r1 >= r3 >= rt below, and the three top shares stay non-negative.
double HardwoodVolumeRatio(double x, double dbh, double c, double d, double e) {
    return std::clamp(1 + e * Power(x, c) * Power(dbh, d), 0.0, 1.0);
}

namespace {
struct HardwoodStem {
    const char* surrogate;
    double a, b, f, c, d, e;
};
constexpr HardwoodStem kHardwoodStems[] = {
    {"ALRU2", 2.4999, 2.9326, 1.18, 3.465, -3.269, -0.428},
    {"CACH6", 2.5169, 3.2199, 1.22, 3.642, -3.406, -0.3741},
    {"ACMA3", 2.305, 2.7268, 1.14, 2.348, -2.276, -0.427},
    {"ARME", 2.2969, 2.8331, 1.05, 2.951, -2.512, -0.2391},
    {"LIDE3", 2.501, 3.2751, 1.24, 3.038, -2.603, -0.2792},
};
}  // namespace

void ComputeHardwoodBoleAndTops(const EquationTree& t, const std::string& surrogate,
                                double density, int minimumTop, TopWeights& tops, double& bole,
                                ComputationPrompts& prompts) {
    const HardwoodStem* k = nullptr;
    // Surrogate codes are unique in the table, so at most one row matches.
    for (const auto& s : kHardwoodStems)
        if (surrogate == s.surrogate) k = &s;
    if (!k) {
        prompts.Tell(kInvalidHardwoodNotice, kApplicationTitle);
        return;
    }
    const double D = t.DBH;
    RequirePositiveDbh(D, surrogate);
    // Stem weight is density x f x D^a / e^b, written through logarithms.
    double T = density * Exp(k->a * Ln(D) - k->b) * k->f;
    double r1 = HardwoodVolumeRatio(1, D, k->c, k->d, k->e);
    double r3 = HardwoodVolumeRatio(3, D, k->c, k->d, k->e);
    double rt = HardwoodVolumeRatio(minimumTop, D, k->c, k->d, k->e);
    tops[0] = T * (1 - r1);
    tops[1] = T * (r1 - r3);
    tops[2] = T * (r3 - rt);
    // Only the wood below the minimum top, the rt share, scaled by the boles left, becomes bole.
    // Everything above that point has gone to the three top classes.
    double left = T * rt * t.BolesLeftProportion;
    bole = left > 0 ? left : 0;
}

}  // namespace kv
