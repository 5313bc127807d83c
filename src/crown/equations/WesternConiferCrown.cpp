/*
 * Computes live crown and dead branchwood weights from DBH for eleven western conifer species and
 * fills the five CrownWeights classes. Each species first takes a live weight W from a power curve
 * of DBH, or above a species limit from a scaled shared large-tree curve. AssignLive then turns
 * cumulative shares into class weights by assignment. Most species then take a dead weight Wd from
 * an Intermountain equation when side is 0 and a westside one for any other value. AddDead adds
 * that weight on top, so the live step must run first and the caller must have zeroed the classes
 * that AssignLive leaves alone.
 */
#include "crown/equations/WesternConiferCrown.h"

#include <algorithm>

#include "crown/equations/EquationMath.h"

namespace kv {

namespace {

// Large-tree crown weight that several species scale above a DBH limit.
double LargeTreeCrown(double d) { return Exp(0.0168 + 1.949 * Ln(d)); }

// LiveWeight(a, b, d) = e^a d^b. For example, LAOC at d = 10 gives 1.549 x 47.71, about 73.9 lb.
double LiveWeight(double a, double b, double d) { return Exp(a + b * Ln(d)); }

// Live classes from the cumulative shares p1..p3 (p4 for the species that
// carry live 1000-hr wood).
void AssignLive(CrownWeights& w, double W, double p1, double p2, double p3) {
    // The last class takes W - W p3, so the four classes sum to W. ThousandHour is not written
    // here.
    w[Foliage] = W * p1;
    w[OneHour] = W * (p2 - p1);
    w[TenHour] = W * (p3 - p2);
    w[HundredHour] = W - W * p3;
}
void AssignLive(CrownWeights& w, double W, double p1, double p2, double p3, double p4) {
    w[Foliage] = W * p1;
    w[OneHour] = W * (p2 - p1);
    w[TenHour] = W * (p3 - p2);
    w[HundredHour] = W * (p4 - p3);
    w[ThousandHour] = W - W * p4;
}

// Dead branchwood from its cumulative shares q1 (1-hr) and q2 (to 10-hr).
void AddDead(CrownWeights& w, double Wd, double q1, double q2) {
    // Adds rather than assigns, so it must follow AssignLive. The 100-hr class gets what q2
    // leaves, and dead wood here never reaches the 1000-hr class.
    w[OneHour] += Wd * q1;
    w[TenHour] += Wd * (q2 - q1);
    w[HundredHour] += Wd - Wd * q2;
}

// Dead shares shared by PIAL and PICO.
void AddDeadPialPico(CrownWeights& w, double Wd, double d) {
    // Order matters: the d > 20 block overrides the small-d value of q1, and the d < 9 test runs
    // last. Between 1.5 and 9 in, q2 is 1 and no dead wood goes to 100-hr. At d = 5, q1 = 1.3527 x
    // 5^-0.7585, about 0.40.
    double q1 = 1.3527 * Power(d, -0.7585);
    double q2 = 2.7979 * Exp(-0.1257 * d);
    if (d < 1.5) q1 = 1;
    if (d > 20) {
        q1 = 0.139;
        q2 = 0.226;
    }
    if (d < 9) q2 = 1;
    AddDead(w, Wd, q1, q2);
}

// Live crown of PIAL and PICO (one equation and one share set).
double LivePialPico(CrownWeights& w, double d) {
    // The linear shares fall with d. At d = 10 they are 0.3766, 0.6303 and 0.9092. Above 30 in
    // they are fixed, and at 3.9 in or less p3 = 1 leaves no live 100-hr wood.
    double W = LiveWeight(0.1224, 1.882, d);
    double p1 = 0.4933 - 0.01167 * d;
    double p2 = 0.7767 - 0.01464 * d;
    double p3 = 1.0494 - 0.01402 * d;
    if (d > 30) {
        p1 = 0.1432;
        p2 = 0.3375;
        p3 = 0.6388;
    }
    if (d <= 3.9) p3 = 1;
    AssignLive(w, W, p1, p2, p3);
    return W;
}

}  // namespace

// Both pieces meet at 9.8 in at 22.46 + 0.941, about 23.40. Below that the value falls with d
// squared; at d = 5 it is 23.40 + 0.2425 x (25 - 96.04), about 6.17.
double WestsideDeadBranchwoodBase(double d) {
    if (d > 9.8) return 22.46 + 0.001 * d * d * d;
    return 22.46 + 0.001 * 9.8 * 9.8 * 9.8 + 0.2425 * (d * d - 9.8 * 9.8);
}

void ComputeCrownLAOC(const EquationTree& t, CrownWeights& w) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "LAOC");
    // LAOC gets no dead branchwood. Its live crown gains a 1000-hr class only above 11 in, where
    // p4 drops below 1 (about 0.982 at 12 in).
    double W = d > 35 ? 0.58 * LargeTreeCrown(d) : LiveWeight(0.4373, 1.6786, d);
    double p1 = 0.3468 * Exp(-0.04343 * d);
    double p2 = 0.745 * Exp(-0.03622 * d);
    double p3 = 1.05448 * Exp(-0.0213 * d);
    double p4 = 0.9223 + 0.7197 / d;
    if (d <= 2.9) p3 = 1;
    if (d <= 11) p4 = 1;
    AssignLive(w, W, p1, p2, p3, p4);
}

void ComputeCrownPIMO3(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PIMO3");
    double W = d > 43 ? 0.45 * LargeTreeCrown(d) : LiveWeight(0.7276, 1.5497, d);
    double p1 = 0.5497 * Exp(-0.0345 * d);
    double p2 = 0.9138 - 0.0978 * Power(d, 0.5);
    double p3 = 1.0564 * Exp(-0.0181 * d);
    if (d <= 3.9) p3 = 1;
    AssignLive(w, W, p1, p2, p3);

    double Wd;
    if (side == 0) {
        // The Intermountain dead weight stops growing at 25 in because d is capped inside the log.
        // The westside weight scales the base by a log factor up to 25 in and by 0.31 above. PIMO3
        // adds dead wood even at 1 in or less.
        Wd = Exp(-4.397 + 2.6076 * Ln(std::min(d, 25.0)));
    } else {
        double B = WestsideDeadBranchwoodBase(d);
        Wd = d <= 25 ? B * (0.992 - 0.211 * Ln(d)) : 0.31 * B;
    }
    double q1 = 1.0077 * Power(d, -0.4556);
    double q2 = 1.0291 - 0.004964 * d;
    if (d < 7) q2 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownPIAL(const EquationTree& t, CrownWeights& w) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PIAL");
    double W = LivePialPico(w, d);
    // At 1 in or less PIAL gets live crown only. Its dead factor 0.026 d - 0.025 would be at most
    // 0.001 there.
    if (d <= 1) return;
    double Wd = d <= 10 ? (0.026 * d - 0.025) * W : 0.235 * W;
    AddDeadPialPico(w, Wd, d);
}

void ComputeCrownPICO(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PICO");
    double W = LivePialPico(w, d);
    if (d <= 1) return;
    double Wd;
    if (side == 0)
        Wd = d <= 10 ? (0.026 * d - 0.025) * W : 0.235 * W;
    else
        Wd = WestsideDeadBranchwoodBase(d) * (1.927 - 1.839 * Power(d, -1.5567));
    AddDeadPialPico(w, Wd, d);
}

void ComputeCrownABGR(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "ABGR");
    // Above 36 in the live shares are constants, and the p3 = 1 rule for 2.9 in or less applies
    // only in the formula branch.
    double W = d > 40 ? 1.03 * LargeTreeCrown(d) : LiveWeight(1.3094, 1.6076, d);
    double p1, p2, p3;
    if (d > 36) {
        p1 = 0.286;
        p2 = 0.378;
        p3 = 0.488;
    } else {
        p1 = 1 / (1.5916 + 0.05294 * d);
        p2 = 1 / (1.1495 + 0.04165 * d);
        p3 = 1.0267 - 0.01495 * d;
        if (d <= 2.9) p3 = 1;
    }
    AssignLive(w, W, p1, p2, p3);
    if (d <= 1) return;

    double Wd;
    if (side == 0) {
        // The Intermountain dead weight switches from its power curve to 38 % of the live weight
        // above 18 in.
        Wd = d <= 18 ? Exp(-5.3154 + 3.5638 * Ln(d)) : 0.38 * W;
    } else {
        double B = WestsideDeadBranchwoodBase(d);
        Wd = d <= 20 ? B * (0.253 + 0.631 * Ln(d)) : 2.14 * B;
    }
    double q1 = 1.4336 * Exp(-0.1816 * d);
    double q2 = 1.2623 * Exp(-0.0347 * d);
    // The q1 tests leave the exponential in force from 3 to 27 in. With q2 = 1 below 8 in, there
    // is no dead 100-hr wood.
    if (d < 3) q1 = 1;
    if (d > 27) q1 = 0.01;
    if (d < 8) q2 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownPIPO(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PIPO");
    double W = d > 34 ? 2 * LargeTreeCrown(d) : LiveWeight(0.268, 2.074, d);
    double p1 = 0.5578 * Exp(-0.04754 * d);
    double p2 = 0.6254 * Exp(-0.05114 * d);
    double p3 = 0.985 * Exp(-0.03102 * d);
    double p4 = 1.083 - 0.01306 * d;
    if (d <= 6.5) p4 = 1;
    if (d <= 1) p3 = 1;
    // p1's override for trees above 40 in comes before the p2 test, so from 31 in p2 = p1 + 0.01
    // and the live 1-hr share stays at 1 % of W. Above 40 in, all four shares are constants.
    if (d > 40) p1 = 0.0833;
    if (d >= 31) p2 = p1 + 0.01;
    if (d > 40) {
        p3 = 0.2848;
        p4 = 0.5606;
    }
    AssignLive(w, W, p1, p2, p3, p4);

    double Wd;
    if (side == 0) {
        Wd = Exp(-3.7398 + 2.8376 * Ln(std::min(d, 34.0)));
    } else {
        double B = WestsideDeadBranchwoodBase(d);
        Wd = d <= 34 ? B * (2.11 - 0.255 * Ln(d)) : 1.21 * B;
    }
    double q1 = 1.4114 / d - 0.04345;
    double q2 = 1.0621 - 0.03342 * d;
    if (d < 1.4) q2 = 1;
    // Above 30 in both dead shares become constants, overriding the d < 1.4 rule for q2.
    if (d > 30) {
        q1 = 0.004;
        q2 = 0.06;
    }
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownTHPL(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "THPL");
    double W = d > 37 ? 0.77 * LargeTreeCrown(d) : LiveWeight(0.8815, 1.6389, d);
    double p1 = 0.6174 * Exp(-0.02326 * d);
    double p2 = 0.7562 * Exp(-0.02411 * d);
    double p3 = 1.0602 * Exp(-0.02226 * d);
    if (d <= 2.9) p3 = 1;
    AssignLive(w, W, p1, p2, p3);
    if (d <= 1) return;

    // Only the Intermountain dead weight uses the 27 in cap; the westside weight is 0.97 x base at
    // any DBH.
    double capped = std::min(d, 27.0);
    double Wd = side == 0 ? 0.01063 * capped * capped * capped
                          : 0.97 * WestsideDeadBranchwoodBase(d);
    double q1 = 1.4673 / d - 0.01578;
    double q2 = 1.4534 * Exp(-0.05395 * d);
    if (d < 8) q2 = 1;
    if (d < 1.5) q1 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownPIEN(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PIEN");
    double W = d > 29 ? 1.24 * LargeTreeCrown(d) : LiveWeight(1.0404, 1.7096, d);
    double p1, p2, p3;
    if (d > 40) {
        p1 = 0.158;
        p2 = 0.277;
        p3 = 0.423;
    } else {
        p1 = 0.5783 * Exp(-0.0325 * d);
        p2 = 0.8519 * Exp(-0.02811 * d);
        p3 = 1.03781 - 0.01537 * d;
        if (d <= 2.9) p3 = 1;
    }
    AssignLive(w, W, p1, p2, p3);
    if (d <= 1) return;

    double Wd;
    if (side == 0) {
        Wd = Exp(-6.686 + 3.6172 * Ln(std::min(d, 23.0)));
    } else {
        double B = WestsideDeadBranchwoodBase(d);
        Wd = d <= 23 ? B * (0.292 * Ln(d) - 0.1027) : 0.81 * B;
    }
    double q1 = 1.4657 * Power(d, -0.6454);
    double q2 = 1 / (0.847 + 0.01678 * d);
    if (d < 10) q2 = 1;
    if (d < 1.8) q1 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownTSHE(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "TSHE");
    // The first curve serves only Intermountain trees under 32 in. Westside trees and larger trees
    // use the second.
    double W = (side == 0 && d < 32) ? LiveWeight(0.7218, 1.7502, d)
                                     : LiveWeight(0.3157, 1.907, d);
    double p1, p2, p3;
    if (d > 40) {
        p1 = 0.125;
        p2 = 0.183;
        p3 = 0.361;
    } else {
        p1 = 0.5474 * Exp(-0.03697 * d);
        p2 = 0.8352 * Exp(-0.03802 * d);
        p3 = 1.0781 * Exp(-0.02735 * d);
        if (d <= 2.9) p3 = 1;
    }
    AssignLive(w, W, p1, p2, p3);

    // TSHE adds dead wood at every DBH, with no 1 in cut-off.
    double Wd = side == 0 ? Exp(-6.6768 + 3.3664 * Ln(std::min(d, 21.0)))
                          : WestsideDeadBranchwoodBase(d) * (0.071 + 0.094 * Ln(d));
    double q1 = 1.9608 * Exp(-0.2064 * d);
    double q2 = 1 / (0.2772 + 0.06141 * d);
    if (d < 4) q1 = 1;
    if (d > 28) q1 = 0.005;
    if (d < 12) q2 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownPSME(const EquationTree& t, CrownWeights& w, int side) {
    const double d = t.DBH;
    RequirePositiveDbh(d, "PSME");
    double W, p1, p2, p3, p4;
    if (side == 0) {
        // The Intermountain live weight has three pieces: a power curve below 17 in, a quadratic
        // up to 35 in (388.7 lb at 20 in), and another power curve above.
        if (d < 17)
            W = LiveWeight(1.1368, 1.5819, d);
        else if (d < 35)
            W = 1.0237 * d * d - 20.74;
        else
            W = LiveWeight(0.0623, 1.949, d);
        p1 = 0.484 * Exp(-0.021 * d);
        p2 = 0.729 * Exp(-0.0233 * d);
        p3 = 1.034 - 0.0158 * d;
        p4 = 1.022 - 0.00182 * d;
        if (d < 3) p3 = 1;
        if (d < 15) p4 = 1;
    } else {
        // 2.54 D is the DBH in centimetres; 2.205 turns kilograms into pounds.
        W = d <= 18 ? LiveWeight(0.0623, 1.949, d) : 2.205 * Exp(4.0068 + 0.0206 * 2.54 * d);
        p1 = Exp(-0.6916 - 0.0546 * Power(d, 0.6842));
        p2 = Exp(-0.2676 - 0.0683 * Power(d, 0.6482));
        p3 = Exp(0.0693 - 0.0415 * Power(d, 0.805));
        p4 = Exp(0.0122 - 0.000197 * Power(d, 1.7623));
        if (d < 2) p3 = 1;
        if (d < 11) p4 = 1;
        // This runs after the d < 2 rule, so above 45 in p3 falls linearly, for example to 0.4279
        // at 50 in.
        if (d > 45) p3 = 0.5544 - 0.00253 * d;
    }
    AssignLive(w, W, p1, p2, p3, p4);

    double Wd;
    if (side == 0) {
        double capped = std::min(d, 34.0);
        Wd = 0.01094 * capped * capped * capped;
    } else {
        // The westside dead weight is the base itself up to 18 in, then a power curve of the DBH
        // in centimetres, turned into pounds.
        Wd = d <= 18 ? WestsideDeadBranchwoodBase(d)
                     : 2.205 * Exp(-10.6294 + 3.2692 * Ln(2.54 * d));
    }
    double q1 = 1.5893 / d + 0.08355;
    double q2 = 1.5673 * Exp(-0.05232 * d);
    if (d < 9) q2 = 1;
    if (d < 1.8) q1 = 1;
    AddDead(w, Wd, q1, q2);
}

void ComputeCrownABLA(const EquationTree& t, CrownWeights& w) {
    const double d = t.DBH;
    // ABLA's live weight is a quadratic that is defined at any DBH; at 10 in it is 132.845 lb.
    double W = 7.345 + 1.255 * d * d;
    double p1 = 0.5966 * Exp(-0.04247 * d);
    double p2 = 0.8643 * Exp(-0.03733 * d);
    double p3 = 1.0221 - 0.01083 * d;
    if (d <= 2.9) p3 = 1;
    AssignLive(w, W, p1, p2, p3);
    // The rounding remainder of the four classes, 0 or a tiny positive value.
    double rest = W - w[HundredHour] - w[TenHour] - w[OneHour] - w[Foliage];
    w[ThousandHour] = rest > 0 ? rest : 0;
    if (d <= 1) return;

    double Wd = d <= 16 ? Exp(-6.5431 + 4.0365 * Ln(d)) : 0.31 * W;
    double q1 = 1.2105 * Power(d, -0.565);
    if (d < 1.5) q1 = 1;
    // ABLA's dead wood goes only to the 1-hr and 10-hr classes, and 10-hr gets everything q1
    // leaves.
    w[OneHour] += Wd * q1;
    w[TenHour] += Wd - Wd * q1;
}

}  // namespace kv
