/*
 * Builds, for one of five western hardwood sets, a live and a dead crown weight with cumulative
 * shares, then spreads both over the five size classes. Each species function returns a Crown
 * whose l1..l4 and d1..d3 are running fractions of W and Wd. ComputeCrownWesternHardwood takes the
 * difference between neighbouring fractions to get each class, so the classes of each weight sum
 * back to that weight. A small-DBH test that sets a share to 1 empties every class above it for
 * that weight.
 */
#include "crown/equations/WesternHardwoodCrown.h"

#include "crown/equations/EquationMath.h"

namespace kv {

namespace {

// Share of the form 1 / (a + b D^c).
double Share(double a, double b, double c, double d) { return 1 / (a + b * Power(d, c)); }

struct Crown {
    double W, l1, l2, l3, l4;     // live weight and cumulative live shares
    double Wd, d1, d2, d3;        // dead weight and cumulative dead shares
};

Crown Lide3(double d) {
    Crown c;
    c.W = Exp(-0.3169 + 2.2774 * Ln(d));
    c.l1 = Share(1.7936, 0.5952, 0.7239, d);
    c.l2 = Share(0.994, 0.4229, 0.652, d);
    c.l3 = Share(0.8759, 0.0927, 0.7843, d);
    // With l4 fixed at 1, the LIDE3 live crown has no 1000-hr wood.
    c.l4 = 1;
    if (d < 1.5) c.l3 = 1;
    c.Wd = Exp(-2.4895 + 2.0374 * Ln(d));
    c.d1 = 0.7684 * Power(d, 0.25) - 0.1424 - 0.473 * Ln(d);
    c.d2 = Exp(4.379 * Power(d, 0.25) - 2.809 - 1.691 * Power(d, 0.5));
    c.d3 = 1.027 - 0.003439 * d;
    if (d < 4.1) c.d2 = 1;
    if (d < 7.9) c.d3 = 1;
    return c;
}

Crown Alru2(double d) {
    Crown c;
    c.W = Exp(-1.329 + 2.6232 * Ln(d));
    c.l1 = Share(2.7638, 0.2155, 1.3364, d);
    c.l2 = Share(1.286, 0.1016, 1.3525, d);
    c.l3 = Share(0.8847, 0.0441, 1.3021, d);
    c.l4 = Share(0.955, 0.0013, 1.9736, d);
    if (d < 2.1) c.l3 = 1;
    if (d < 6.1) c.l4 = 1;
    c.Wd = Exp(-4.3788 + 2.6243 * Ln(d));
    c.d1 = Exp(-0.688 - 0.1532 * d);
    c.d2 = Exp(0.2134 - 0.0869 * d);
    c.d3 = Exp(0.3473 - 0.0315 * d);
    if (d < 2.5) c.d2 = 1;
    // At exactly 11 in, d3 is still 1, so ALRU2 dead wood enters the 1000-hr class only above 11
    // in.
    if (d <= 11) c.d3 = 1;
    return c;
}

Crown Cach6(double d) {
    Crown c;
    c.W = Exp(-0.8032 + 2.2699 * Ln(d));
    c.l1 = Share(1.6048, 0.563, 0.6828, d);
    c.l2 = Share(1.07, 0.2525, 0.7637, d);
    c.l3 = Share(0.7312, 0.1691, 0.6118, d);
    c.l4 = Share(0.9669, 0.0036, 1.1786, d);
    if (d <= 2.1) c.l3 = 1;
    // At exactly 2.1 in l4 keeps its formula, as in the published set.
    if (d < 2.1 || (d > 2.1 && d < 6.6)) c.l4 = 1;
    c.Wd = Exp(-2.2095 + 2.3038 * Ln(d));
    c.d1 = Exp(-0.7695 - 0.0828 * d);
    c.d2 = Exp(0.2022 - 0.0564 * d);
    c.d3 = Exp(0.1352 - 0.016 * d);
    if (d < 3.6) c.d2 = 1;
    if (d < 8.5) c.d3 = 1;
    return c;
}

Crown Acma3(double d) {
    Crown c;
    c.W = Exp(-0.0582 + 2.1505 * Ln(d));
    c.l1 = Share(4.6762, 0.1091, 2.039, d);
    c.l2 = Share(3.3212, 0.0777, 2.0496, d);
    c.l3 = Share(0.9341, 0.0158, 2.1627, d);
    c.l4 = Share(0.8625, 0.0093, 1.707, d);
    if (d < 1.9) c.l3 = 1;
    if (d < 4.8) c.l4 = 1;
    c.Wd = Exp(-3.3678 + 2.5033 * Ln(d));
    c.d1 = Exp(-1.04443 - 0.1892 * d);
    c.d2 = Exp(0.05534 - 0.066 * d);
    c.d3 = Exp(0.0083 - 0.0033 * d);
    if (d < 1) c.d2 = 1;
    if (d < 2.5) c.d3 = 1;
    return c;
}

Crown Arme(double d) {
    Crown c;
    c.W = Exp(-0.7881 + 2.4839 * Ln(d));
    c.l1 = Share(1.6013, 0.3591, 1.309, d);
    c.l2 = Share(1.0357, 0.2263, 1.3567, d);
    c.l3 = Share(1.0281, 0.0084, 2.185, d);
    c.l4 = Share(0.8778, 0.0115, 1.6394, d);
    // ARME's l3 has no small-DBH override, unlike the other four sets.
    if (d < 4.8) c.l4 = 1;
    c.Wd = Exp(-2.3938 + 2.2936 * Ln(d));
    c.d1 = 0.7214 * Power(d, 0.25) - 0.0632 - 0.4655 * Ln(d);
    c.d2 = 1.2671 - 0.1686 * Power(d, 0.5);
    c.d3 = Exp(0.0281 - 0.0004714 * d * d);
    if (d < 2.5) c.d2 = 1;
    if (d < 7.6) c.d3 = 1;
    return c;
}

}  // namespace

void ComputeCrownWesternHardwood(const EquationTree& t, const std::string& storedSurrogate,
                                 CrownWeights& w) {
    const double d = t.DBH;
    RequirePositiveDbh(d, storedSurrogate);
    // The match is exact, so a code with extra spaces or different case takes the ARME set.
    Crown c = storedSurrogate == "LIDE3"   ? Lide3(d)
              : storedSurrogate == "ALRU2" ? Alru2(d)
              : storedSurrogate == "CACH6" ? Cach6(d)
              : storedSurrogate == "ACMA3" ? Acma3(d)
                                           : Arme(d);
    // Foliage is live only; the dead branchwood reaches the 1000-hr class.
    w[Foliage] = c.W * c.l1;
    // Example with W = 100, l1 = 0.4, l2 = 0.6, Wd = 20 and d1 = 0.3: 1-hr = 20 x 0.3 + 100 x 0.2
    // = 26 lb.
    w[OneHour] = c.Wd * c.d1 + c.W * (c.l2 - c.l1);
    w[TenHour] = c.Wd * (c.d2 - c.d1) + c.W * (c.l3 - c.l2);
    w[HundredHour] = c.Wd * (c.d3 - c.d2) + c.W * (c.l4 - c.l3);
    w[ThousandHour] = c.Wd * (1 - c.d3) + c.W * (1 - c.l4);
}

}  // namespace kv
