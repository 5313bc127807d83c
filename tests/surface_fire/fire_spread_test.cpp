// Surface fire spread: edge cases of the calculator, and checks against values
// worked by hand from the published model.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/KavarinError.h"
#include "surface_fire/FireSpread.h"

namespace kv {
namespace {

// A fuel complex as the fuel model tables give it (moisture of extinction as
// a fraction, heat content the same for all classes).
struct Complex {
    double depth, load1, load10, load100, herb, woody, sav1, savHerb, savWoody, mx;
    double herbType = 1;
    double heat = 8000;
};

struct Environment {
    double m1 = 0.06, m10 = 0.07, m100 = 0.08, herb = 0.60, woody = 0.90;
    double wind = 5;   // mi/h at midflame
    double slope = 30; // percent
};

FireSpread Prepared(const Complex& f, const Environment& e = {}) {
    FireSpread s;
    s.BulkDensityDepth = f.depth;
    s.Loading1Hour = f.load1;
    s.Loading10Hour = f.load10;
    s.Loading100Hour = f.load100;
    s.LoadingLiveHerb = f.herb;
    s.LoadingLiveWoody = f.woody;
    s.SurfaceToVolume1Hour = f.sav1;
    s.SurfaceToVolumeLiveHerb = f.savHerb;
    s.SurfaceToVolumeLiveWoody = f.savWoody;
    s.MoistureOfExtinction = f.mx;
    s.HeatContentDead = s.HeatContentLiveHerb = s.HeatContentLiveWoody = f.heat;
    s.HerbType = f.herbType;
    s.FuelMoisture1Hour = e.m1;
    s.FuelMoisture10Hour = e.m10;
    s.FuelMoisture100Hour = e.m100;
    s.FuelMoistureHerb = e.herb;
    s.FuelMoistureWoody = e.woody;
    s.WindSpeed = e.wind;
    s.Slope = e.slope;
    return s;
}

FireSpread Computed(const Complex& f, const Environment& e = {}) {
    FireSpread s = Prepared(f, e);
    s.Compute();
    return s;
}

const Complex Model1{1, 0.74, 0, 0, 0, 0, 3500, 0, 0, 0.12};
const Complex Model10{1, 3.01, 2, 5.01, 0, 2, 2000, 0, 1500, 0.25};
const Complex GR04{2, 0.25, 0, 0, 1.9, 0, 2000, 1800, 0, 0.15, 2};

// ---------------------------------------------------------------------------
// Worked values. Worked once, independently of this program, from the
// published equations: Rothermel (1972) reaction intensity, propagating flux
// ratio, heat sink, wind and slope factors; Albini (1976) net loads weighted
// by SA/V size class (bins 1200/192/96/48/16 1/ft), live extinction moisture
// Mx_live = 2.9 W (1 - Mf / Mx_dead) - 0.226 (at least Mx_dead) and the
// effective wind limit 0.9 I_R; the dynamic herb transfer of Scott and
// Burgan (2005) (fraction (1.2 - Mherb) / 0.9, cured herb at the 1-h moisture).
// Total mineral 0.0555, effective mineral 0.01, particle density 32 lb/ft3,
// 10-h and 100-h SA/V 109 and 30 1/ft, heat content 8000 Btu/lb. Flame length
// Byram 0.45 I_B^0.46, heat per unit area I_R 384 / sigma.
// Environment: 1-h 6 %, 10-h 7 %, 100-h 8 %, live herb 60 %, live woody 90 %,
// midflame wind 5 mi/h, slope 30 %.
struct Worked {
    const char* id;
    Complex fuel;
    double ros;        // ch/h
    double ir;         // Btu/ft2/min
    double hpa;        // Btu/ft2
    double intensity;  // Btu/ft/s
    double flame;      // ft
    double ewind;      // mi/h
    bool limited;
};

const std::vector<Worked> kWorked = {
    // Anderson (1982), the thirteen models.
    {"1", Model1, 109.395, 825.386, 90.5566, 181.619, 4.92523, 5.40007, false},
    {"2", {1, 2, 1, 0.5, 0.5, 0, 3000, 1500, 0, 0.15}, 46.5093, 3528.72, 486.717, 415.009, 7.20309, 5.40232, false},
    {"3", {2.5, 3.01, 0, 0, 0, 0, 1500, 0, 0, 0.25}, 132.215, 2905.33, 743.765, 1802.84, 14.1564, 5.47904, false},
    {"4", {6, 5.01, 4.01, 2, 0, 5.01, 2000, 0, 1500, 0.2}, 92.7814, 12000, 2649.46, 4506.7, 21.5768, 5.50199, false},
    {"5", {2, 1, 0.5, 0, 0, 2, 2000, 0, 1500, 0.2}, 29.9066, 2848.74, 650.039, 356.409, 6.71597, 5.48868, false},
    {"6", {2.5, 1.5, 2.5, 2, 0, 0, 1750, 0, 0, 0.25}, 38.3445, 1910.34, 469.064, 329.744, 6.47999, 5.51317, false},
    {"7", {2.5, 1.13, 1.87, 1.5, 0, 0.37, 1750, 0, 1500, 0.4}, 33.8845, 2135.23, 528.297, 328.186, 6.46588, 5.50278, false},
    {"8", {0.2, 1.5, 1, 2.5, 0, 0, 2000, 0, 0, 0.3}, 2.3361, 927.882, 188.636, 8.07898, 1.17651, 5.55942, false},
    {"9", {0.2, 2.92, 0.41, 0.15, 0, 0, 2500, 0, 0, 0.25}, 9.9759, 2397.46, 370.63, 67.7851, 3.12993, 5.42786, false},
    {"10", Model10, 10.4815, 5938.57, 1292.18, 248.305, 5.6873, 5.5615, false},
    {"11", {1, 1.5, 4.51, 5.51, 0, 0, 1500, 0, 0, 0.15}, 7.03772, 2338.19, 760.146, 98.0778, 3.70967, 5.70909, false},
    {"12", {2.3, 4.01, 14.03, 16.53, 0, 0, 1500, 0, 0, 0.2}, 15.3625, 6573.38, 2204.98, 621.025, 8.67047, 5.75384, false},
    {"13", {3, 7.01, 23.04, 28.05, 0, 0, 1500, 0, 0, 0.25}, 18.6201, 9791.53, 3244.41, 1107.54, 11.314, 5.78185, false},
    // Scott and Burgan (2005), a selection across the groups; GR01 reaches
    // the wind limit.
    {"GR01", {0.4, 0.1, 0, 0, 0.3, 0, 2200, 2000, 0, 0.15, 2}, 14.0577, 436.044, 81.533, 21.013, 1.82624, 4.45954, true},
    {"GR04", GR04, 80.0006, 2238.02, 470.773, 690.472, 9.10374, 5.46326, false},
    {"GS02", {1.5, 0.5, 0.5, 0, 0.6, 1, 2000, 1800, 1800, 0.15, 2}, 26.0036, 2182.72, 458.663, 218.659, 5.36421, 5.47885, false},
    {"SH05", {6, 3.6, 2.1, 0, 0, 2.9, 750, 0, 1600, 0.15}, 63.8787, 5141.56, 1577.35, 1847.25, 14.3158, 5.49885, false},
    {"SH09", {4.4, 4.5, 2.45, 0, 1.55, 7, 750, 1800, 1500, 0.4, 2}, 47.4235, 12812, 3570.26, 3104.1, 18.1762, 5.55746, false},
    {"TU01", {0.6, 0.2, 0.9, 1.5, 0.2, 0.9, 2000, 1800, 1600, 0.2, 2}, 3.47355, 1659.55, 396.696, 25.2623, 1.98769, 5.55973, false},
    {"TL03", {0.3, 0.5, 2.2, 2.8, 0, 0, 2000, 0, 0, 0.2}, 2.01228, 784.847, 196.666, 7.25535, 1.11974, 5.64594, false},
    {"TL08", {0.3, 5.8, 1.4, 1.1, 0, 0, 1800, 0, 0, 0.35}, 7.06096, 3251.4, 705.302, 91.302, 3.58949, 5.59739, false},
    {"SB02", {1, 4.5, 4.25, 4, 0, 0, 2000, 0, 0, 0.25}, 17.6123, 4922.51, 1003.36, 323.976, 6.42759, 5.53782, false},
};

void ExpectWithin(double actual, double expected, double share, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * share) << what;
}

TEST(FireSpreadWorked, PublishedModelsAgreeWithHandWorkedValues) {
    for (const Worked& w : kWorked) {
        const FireSpread s = Computed(w.fuel);
        const std::string id = std::string("model ") + w.id;
        ExpectWithin(s.RateOfSpread, w.ros, 0.005, id + " rate of spread");
        ExpectWithin(s.xir, w.ir, 0.005, id + " reaction intensity");
        ExpectWithin(s.HeatPerUnitArea, w.hpa, 0.005, id + " heat per unit area");
        ExpectWithin(s.FireLineIntensity, w.intensity, 0.005, id + " fireline intensity");
        ExpectWithin(s.FlameLength, w.flame, 0.005, id + " flame length");
        ExpectWithin(s.EWind, w.ewind, 0.005, id + " effective wind");
        EXPECT_EQ(s.MaxWindSpeedMet, w.limited) << id;
    }
}

// Model 1 worked step by step: one dead class (0.74 t/ac, SA/V 3500, 1-h
// moisture 6 %, extinction 12 %), 5 mi/h midflame wind, 30 % slope. With a
// single class every weight is 1 and sigma = 3500.
//   rho_b   = 0.74 x 0.04591 / 1 ft                        = 0.0339734 lb/ft3
//   beta    = rho_b / 32                                    = 0.001061669
//   beta_op = 3.348 x 3500^-0.8189                          = 0.004193225
//   sum3    = (250 + 1116 x 0.06) x exp(-138 / 3500)        = 304.7059 Btu/lb
//   xi      = exp((0.792 + 0.681 x 3500^0.5)(beta + 0.1)) / (192 + 0.2595 x 3500)
//                                                           = 0.0577502
//   C = 7.47 exp(-0.133 x 3500^0.55) = 5.424786e-5, B = 0.02526 x 3500^0.54
//     = 2.071238, E = 0.715 exp(-0.000359 x 3500) = 0.2035237
//   phi_s   = 5.275 x beta^-0.3 x 0.3^2                     = 3.703977
//   eta_M   = 1 - 2.59 (0.5) + 5.11 (0.5)^2 - 3.52 (0.5)^3  = 0.5425
//   eta_S   = 0.174 x 0.01^-0.19                            = 0.4173969
//   Gamma   = Gamma_max r^A exp(A (1 - r)) with r = beta / beta_op = 0.2531867,
//             A = 133 x 3500^-0.7913 = 0.2086559, Gamma_max = 16.1837 -> 14.19963
//   I_R     = Gamma x 0.74 x 0.04591 x 0.9445 x 8000 x eta_S x eta_M = 825.3857
TEST(FireSpreadWorked, IntermediateQuantitiesOfModel1) {
    const FireSpread s = Computed(Model1);
    struct Quantity {
        const char* name;
        double actual, expected;
    };
    const Quantity quantities[] = {
        {"rhob", s.rhob, 0.0339734},   {"beta", s.beta, 0.001061669}, {"betaop", s.betaop, 0.004193225},
        {"sum3", s.sum3, 304.7059},    {"xi", s.xi, 0.0577502},       {"c", s.c, 5.424786e-5},
        {"b", s.b, 2.071238},          {"d", s.d, 0.2035237},         {"phis", s.phis, 3.703977},
        {"xir", s.xir, 825.3857},
    };
    for (const Quantity& q : quantities) ExpectWithin(q.actual, q.expected, 1e-6, q.name);
}

// The torching and crowning indices invert R = I_R xi (1 + phi_w + phi_s) /
// (rho_b sum3) with phi_w = C U^B (beta / beta_op)^-E; the exposed quantities
// must rebuild the rate of spread that way whenever the wind limit is not met.
TEST(FireSpreadWorked, ExposedQuantitiesRebuildTheRateOfSpread) {
    for (const Worked& w : kWorked) {
        if (w.limited) continue;
        const FireSpread s = Computed(w.fuel);
        const double phiw = s.c * std::pow(5.0 * 88, s.b) * std::pow(s.beta / s.betaop, -s.d);
        const double ftPerMin = s.xir * s.xi * (1 + phiw + s.phis) / (s.rhob * s.sum3);
        ExpectWithin(s.RateOfSpread, ftPerMin / 1.1, 1e-9, w.id);
        ExpectWithin(s.FireLineIntensity, s.HeatPerUnitArea * ftPerMin / 60, 1e-9, w.id);
    }
    // The indices hold the bulk density, packing ratio and optimum packing
    // ratio of the fixed fuel-model-10 complex of crown fire spread as
    // constants: 0.5519557296 lb/ft3, 0.01724861655 and 0.007347859.
    const FireSpread crown =
        Computed({1, 3.00564, 2.00376, 5.0094, 0, 2.0038, 2000, 0, 1500, 0.25});
    ExpectWithin(crown.rhob, 0.5519557296, 1e-5, "crown complex rhob");
    ExpectWithin(crown.beta, 0.01724861655, 1e-5, "crown complex beta");
    ExpectWithin(crown.betaop, 0.007347859, 1e-5, "crown complex betaop");
}

// Same working, other environments and unusual complexes.
TEST(FireSpreadWorked, OtherEnvironmentsAndUnusualClasses) {
    struct Case {
        const char* what;
        Complex fuel;
        Environment env;
        double ros, ir, hpa, intensity, flame, ewind;
        bool limited;
    };
    Environment calm;
    calm.wind = 0;
    calm.slope = 0;
    Environment cured, green;
    cured.herb = 0.30; cured.wind = 10; cured.slope = 0;
    green.herb = 1.20; green.wind = 10; green.slope = 0;
    const std::vector<Case> cases = {
        {"model 10, no wind, no slope", Model10, calm, 0.847957, 5938.57, 1292.18, 20.0881, 1.78881, 0, false},
        {"GR04 fully cured", GR04, cured, 265.966, 2027.81, 426.555, 2079.90, 15.1186, 10.0, false},
        {"GR04 green", GR04, green, 0.954722, 235.792, 49.5994, 0.868151, 0.421664, 2.41151, true},
        // A 1-h class of SA/V 10 has no size-class weight but shares the
        // surface area, the bed and the heat sink.
        {"1-h SA/V 10", {1, 1, 1, 0, 0, 0, 10, 0, 0, 0.25}, {}, 3.37034e-4, 0.0469810, 0.179187, 1.10719e-6, 8.19511e-4, 4.80487e-4, true},
        // A loaded class of SA/V 0 counts only in the bed.
        {"1-h SA/V 0", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0.25}, {}, 8.35367e-4, 0.113530, 0.399959, 6.12541e-6, 1.80009e-3, 1.16110e-3, true},
    };
    for (const Case& c : cases) {
        const FireSpread s = Computed(c.fuel, c.env);
        ExpectWithin(s.RateOfSpread, c.ros, 0.005, std::string(c.what) + " rate of spread");
        ExpectWithin(s.xir, c.ir, 0.005, std::string(c.what) + " reaction intensity");
        ExpectWithin(s.HeatPerUnitArea, c.hpa, 0.005, std::string(c.what) + " heat per unit area");
        ExpectWithin(s.FireLineIntensity, c.intensity, 0.005, std::string(c.what) + " intensity");
        ExpectWithin(s.FlameLength, c.flame, 0.005, std::string(c.what) + " flame length");
        ExpectWithin(s.EWind, c.ewind, 0.005, std::string(c.what) + " effective wind");
        EXPECT_EQ(s.MaxWindSpeedMet, c.limited) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Edge cases.

TEST(FireSpread, NoWindNoSlopeSpreadsAtTheBasicRate) {
    Environment calm;
    calm.wind = 0;
    calm.slope = 0;
    const FireSpread s = Computed(Model10, calm);
    EXPECT_EQ(s.phis, 0);
    EXPECT_EQ(s.EWind, 0);
    EXPECT_FALSE(s.MaxWindSpeedMet);
    // R0 = xi I_R / (rho_b Q), in ch/h.
    EXPECT_NEAR(s.RateOfSpread, s.xi * s.xir / (s.rhob * s.sum3) / 1.1, 1e-12);
}

TEST(FireSpread, MoistureAtExtinctionGivesNoFire) {
    Environment wet;
    wet.m1 = 0.12;  // model 1's extinction moisture
    wet.wind = 0;
    wet.slope = 0;
    FireSpread s = Computed(Model1, wet);
    EXPECT_EQ(s.xir, 0);
    EXPECT_EQ(s.RateOfSpread, 0);
    EXPECT_EQ(s.FireLineIntensity, 0);
    EXPECT_EQ(s.FlameLength, 0);
    EXPECT_EQ(s.HeatPerUnitArea, 0);
    EXPECT_FALSE(s.MaxWindSpeedMet);

    // Any wind or slope exceeds the limit of 0.9 x 0.
    for (auto [wind, slope] : {std::pair{5.0, 0.0}, std::pair{0.0, 40.0}}) {
        s.WindSpeed = wind;
        s.Slope = slope;
        s.Compute();
        EXPECT_TRUE(s.MaxWindSpeedMet);
        EXPECT_EQ(s.EWind, 0);
        EXPECT_EQ(s.RateOfSpread, 0);
    }
}

// A dynamic complex whose herb has the 1-h SA/V, so that cured herb behaves
// exactly as extra 1-h load: the transfer is then visible as a static model.
TEST(FireSpread, HerbTransferFollowsTheHerbMoisture) {
    const Complex dynamic{2, 0.25, 0, 0, 1.9, 0.5, 2000, 2000, 1500, 0.15, 2};
    struct Case {
        double herbMoisture;
        double transferredShare;
    };
    const std::vector<Case> cases = {
        {0.30, 1.0}, {0.10, 1.0}, {0.75, 0.5}, {1.20, 0.0}, {1.50, 0.0},
        {0.300000005, 0.0},  // between 0.3 and 0.30000001 nothing moves
    };
    for (const Case& c : cases) {
        Environment e;
        e.herb = c.herbMoisture;
        const FireSpread s = Computed(dynamic, e);
        Complex equivalent = dynamic;
        equivalent.herbType = 1;
        equivalent.load1 += dynamic.herb * c.transferredShare;
        equivalent.herb -= dynamic.herb * c.transferredShare;
        const FireSpread t = Computed(equivalent, e);
        EXPECT_NEAR(s.RateOfSpread, t.RateOfSpread, 1e-9 * t.RateOfSpread) << c.herbMoisture;
        EXPECT_NEAR(s.xir, t.xir, 1e-9 * t.xir) << c.herbMoisture;
        EXPECT_NEAR(s.sum3, t.sum3, 1e-9 * t.sum3) << c.herbMoisture;
        EXPECT_NEAR(s.beta, t.beta, 1e-12) << c.herbMoisture;
        // The caller's herb load is left as it was.
        EXPECT_EQ(s.LoadingLiveHerb, dynamic.herb);
    }
}

// One calculator computed over and over, its inputs changed between the
// runs, gives to the last digit what a new calculator gives each time: the
// terms it keeps of its fuel bed follow every change of the fuel, including
// the herb a dynamic model moves with the herb moisture.
TEST(FireSpread, AComputedCalculatorComputedAgainGivesWhatANewOneGives) {
    FireSpread again = Prepared(GR04);
    const std::vector<std::function<void(FireSpread&)>> changes = {
        [](FireSpread& s) { s.WindSpeed = 12; },
        [](FireSpread& s) { s.FuelMoistureHerb = 0.9; },  // less herb cured
        [](FireSpread& s) { s.FuelMoisture1Hour = 0.11; },
        [](FireSpread& s) { s.LoadingLiveHerb = 2.5; },
        [](FireSpread& s) { s.BulkDensityDepth = 1.2; },
        [](FireSpread& s) { s.HerbType = 1; },
        [](FireSpread& s) { s.MoistureOfExtinction = 0.25; },
        [](FireSpread& s) { s.Slope = 0; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](again);
        again.Compute();
        FireSpread made = Prepared(GR04);
        for (std::size_t j = 0; j <= i; ++j) changes[j](made);
        made.Compute();
        EXPECT_EQ(again.RateOfSpread, made.RateOfSpread) << i;
        EXPECT_EQ(again.FireLineIntensity, made.FireLineIntensity) << i;
        EXPECT_EQ(again.EWind, made.EWind) << i;
        EXPECT_EQ(again.xir, made.xir) << i;
        EXPECT_EQ(again.beta, made.beta) << i;
    }
}

TEST(FireSpread, StaticHerbTypesTransferNothing) {
    Environment cured;
    cured.herb = 0.3;
    Complex one = GR04;
    one.herbType = 1;
    const FireSpread reference = Computed(one, cured);
    for (double herbType : {0.0, 3.0}) {
        Complex c = GR04;
        c.herbType = herbType;
        const FireSpread s = Computed(c, cured);
        EXPECT_DOUBLE_EQ(s.RateOfSpread, reference.RateOfSpread) << herbType;
        EXPECT_DOUBLE_EQ(s.xir, reference.xir) << herbType;
        EXPECT_EQ(s.HerbType, herbType);  // the property keeps what was set
    }
    const FireSpread dynamic = Computed(GR04, cured);
    EXPECT_NE(dynamic.xir, reference.xir);
}

TEST(FireSpread, TenAndHundredHourClassesHaveFixedSurfaceToVolume) {
    Complex coarse{1, 0, 2, 3, 0, 0, 2000, 0, 0, 0.25};
    const FireSpread a = Computed(coarse);
    coarse.sav1 = 500;  // no 1-h load: its SA/V cannot matter
    const FireSpread b = Computed(coarse);
    EXPECT_EQ(a.RateOfSpread, b.RateOfSpread);
    // sigma = (109^2 x 2 + 30^2 x 3) / (109 x 2 + 30 x 3) by area weighting.
    const double sigma = (109.0 * 109 * 2 + 30.0 * 30 * 3) / (109.0 * 2 + 30 * 3);
    EXPECT_NEAR(a.betaop, 3.348 / std::pow(sigma, 0.8189), 1e-12);
}

TEST(FireSpread, LiveExtinctionMoistureIsAtLeastTheDeadOne) {
    // Little fine dead fuel under much live fuel: Albini's Mx_live is
    // negative here (W = 0.0933 / 2.150) and is raised to Mx_dead = 20 %.
    // Live moisture changes only the live reaction, so the reaction intensity
    // stops changing once the live moisture reaches 20 %.
    const Complex shrub{2, 0.1, 0, 0, 0, 3, 2000, 0, 1500, 0.2};
    auto reactionAt = [&](double woody) {
        Environment e;
        e.woody = woody;
        return Computed(shrub, e).xir;
    };
    EXPECT_GT(reactionAt(0.19), reactionAt(0.20));
    EXPECT_EQ(reactionAt(0.20), reactionAt(0.25));
    EXPECT_EQ(reactionAt(0.20), reactionAt(2.0));
}

TEST(FireSpread, ThousandHourLoadChangesNothing) {
    FireSpread s = Prepared(Model10);
    s.Compute();
    const double ros = s.RateOfSpread, ir = s.xir, beta = s.beta;
    s.Loading1000Hour = 25;
    s.Compute();
    EXPECT_EQ(s.RateOfSpread, ros);
    EXPECT_EQ(s.xir, ir);
    EXPECT_EQ(s.beta, beta);
}

TEST(FireSpread, AtTheWindLimitSlopeAddsNothing) {
    Environment windy;
    windy.wind = 40;
    windy.slope = 0;
    const FireSpread flat = Computed(Model1, windy);
    ASSERT_TRUE(flat.MaxWindSpeedMet);
    EXPECT_NEAR(flat.EWind, 0.9 * flat.xir / 88, 1e-9);
    windy.slope = 60;
    const FireSpread steep = Computed(Model1, windy);
    EXPECT_GT(steep.phis, 0);
    EXPECT_EQ(steep.RateOfSpread, flat.RateOfSpread);
    EXPECT_EQ(steep.EWind, flat.EWind);
    // Heat per unit area does not depend on the spread.
    EXPECT_EQ(steep.HeatPerUnitArea, flat.HeatPerUnitArea);
}

TEST(FireSpread, UnusedOutputsAreZeroAfterCompute) {
    FireSpread s = Prepared(Model10);
    s.SingleEllipseArea = s.DoubleEllipseArea = s.SurfToVol = s.PackRatio = 7;
    s.sum3 = 1e6;  // not carried into the new heat sink
    s.FireHours = 3;
    s.Temp = 80;
    EXPECT_EQ(s.Compute(), 0);
    EXPECT_EQ(s.SingleEllipseArea, 0);
    EXPECT_EQ(s.DoubleEllipseArea, 0);
    EXPECT_EQ(s.SurfToVol, 0);
    EXPECT_EQ(s.PackRatio, 0);
    EXPECT_LT(s.sum3, 1000);
    EXPECT_EQ(s.FireHours, 3);
    EXPECT_EQ(s.Temp, 80);
}

TEST(FireSpread, UndefinedComplexesFailAndKeepTheLastResults) {
    struct Case {
        const char* what;
        Complex fuel;
    };
    const std::vector<Case> cases = {
        {"depth 0", {0, 0.74, 0, 0, 0, 0, 3500, 0, 0, 0.12}},
        {"no load", {1, 0, 0, 0, 0, 0, 3500, 0, 0, 0.12}},
        {"only loads of SA/V 0", {1, 0.74, 0, 0, 0, 0, 0, 0, 0, 0.12}},
        {"extinction moisture 0", {1, 0.74, 0, 0, 0, 0, 3500, 0, 0, 0}},
        {"live fuel without dead fuel", {1, 0, 0, 0, 0, 2, 2000, 0, 1500, 0.25}},
        {"live fuel beside dead fuel of SA/V 0", {1, 1, 0, 0, 0, 2, 0, 0, 1500, 0.25}},
        // Cured herb counts only beside 1-h, 10-h or 100-h load: here two
        // thirds of the herb are cured and ignored, the rest is live fuel
        // without dead fuel.
        {"dynamic herb without dead load", {1, 0, 0, 0, 1, 0, 2000, 1800, 0, 0.15, 2}},
        {"bed beyond a double", {1e-320, 0.74, 0, 0, 0, 0, 3500, 0, 0, 0.12}},
    };
    for (const Case& c : cases) {
        FireSpread s = Computed(Model10);
        const double ros = s.RateOfSpread, ir = s.xir, sum3 = s.sum3;
        FireSpread bad = Prepared(c.fuel);
        bad.RateOfSpread = ros;
        bad.xir = ir;
        bad.sum3 = sum3;
        try {
            bad.Compute();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const KavarinError& e) {
            EXPECT_TRUE(e.Number() == err::DivisionByZero || e.Number() == err::Overflow) << c.what << ": " << e.Number();
            EXPECT_NE(e.Description().find("Surface fire spread"), std::string::npos) << c.what;
        }
        EXPECT_EQ(bad.RateOfSpread, ros) << c.what;
        EXPECT_EQ(bad.xir, ir) << c.what;
        EXPECT_EQ(bad.sum3, sum3) << c.what;
    }
}

}  // namespace
}  // namespace kv
