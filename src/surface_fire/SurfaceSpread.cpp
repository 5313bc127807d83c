#include "surface_fire/SurfaceSpread.h"

#include <cmath>
#include <string>

#include "common/KavarinError.h"

namespace kv {
namespace {

constexpr int Dead = 0;
constexpr int Live = 1;
constexpr int MaxClasses = 4;

constexpr double ParticleDensity = 32.0;        // lb/ft3
constexpr double TonsPerAcreToLbPerFt2 = 0.04591;
constexpr double NetLoadFactor = 0.9445;        // 1 - total mineral content
constexpr double EffectiveMineral = 0.01;
constexpr double SaV10Hour = 109.0;
constexpr double SaV100Hour = 30.0;

// The arithmetic below must never hand inf or NaN on: each operation that can
// leave the range of a double says so with a clear error instead.
[[noreturn]] void Fail(int32_t number, const std::string& what) {
    const char* kind = number == err::DivisionByZero ? "division by zero"
                       : number == err::Overflow     ? "overflow"
                                                              : "invalid argument";
    RaiseError(number, std::string("Surface fire spread: ") + kind + " (" + what + ")");
}

double Finite(double value, const char* what) {
    if (!std::isfinite(value)) Fail(err::Overflow, what);
    return value;
}

double Divide(double numerator, double denominator, const char* what) {
    if (denominator == 0.0) Fail(err::DivisionByZero, what);
    return Finite(numerator / denominator, what);
}

double Power(double base, double exponent, const char* what) {
    if (base == 0.0 && exponent < 0.0) Fail(err::DivisionByZero, what);
    if (base < 0.0 && exponent != std::floor(exponent)) Fail(err::InvalidArgument, what);
    return Finite(std::pow(base, exponent), what);
}

double Exp(double x, const char* what) { return Finite(std::exp(x), what); }

// One size class of a category.
struct FuelClass {
    double load = 0;      // t/ac
    double sav = 0;       // 1/ft
    double heat = 0;      // Btu/lb
    double moisture = 0;  // fraction
};

struct Category {
    int count = 0;  // classes in use
    FuelClass classes[MaxClasses];
    double area = 0;                      // A_i
    double weight[MaxClasses] = {};       // f_ij
    double sizeWeight[MaxClasses] = {};   // g_ij
};

int SizeBin(double sav) {
    if (sav >= 1200) return 0;
    if (sav >= 192) return 1;
    if (sav >= 96) return 2;
    if (sav >= 48) return 3;
    if (sav >= 16) return 4;
    return -1;
}

// Herb load moved to the dead cured-herb class of a dynamic model.
double TransferredHerb(double herbType, double herbMoisture, double herbLoad) {
    if (herbType != 2) return 0;
    if (herbMoisture <= 0.3) return herbLoad;
    if (herbMoisture >= 0.30000001 && herbMoisture <= 1.19999999)
        return (1.2 - herbMoisture) / 0.9 * herbLoad;
    return 0;
}

}  // namespace

SurfaceSpreadResults ComputeSurfaceSpread(FuelValues& fuel, const MoistureValues& moisture,
                                          double windSpeed, double slope, double /*fireHours*/,
                                          double& herbType) {
    namespace fv = fuel_value;
    namespace mv = moisture_value;
    SurfaceSpreadResults out;

    // 1-2. Herb type and dynamic transfer.
    if (herbType == 0) herbType = 1;
    const double transferred =
        TransferredHerb(herbType, moisture[mv::LiveHerb], fuel[fv::LoadingLiveHerb]);
    fuel[fv::LoadingLiveHerb] -= transferred;

    // 3. Flag.
    out.MaxWindSpeedMet = false;

    // 4. The classes of both categories and how many are in use.
    Category cat[2];
    const double deadHeat = fuel[fv::HeatContentDead];
    cat[Dead].classes[0] = {fuel[fv::Loading1Hour], fuel[fv::SurfaceToVolume1Hour], deadHeat,
                            moisture[mv::OneHour]};
    cat[Dead].classes[1] = {fuel[fv::Loading10Hour], SaV10Hour, deadHeat, moisture[mv::TenHour]};
    cat[Dead].classes[2] = {fuel[fv::Loading100Hour], SaV100Hour, deadHeat,
                            moisture[mv::HundredHour]};
    cat[Dead].classes[3] = {transferred, fuel[fv::SurfaceToVolumeLiveHerb], deadHeat,
                            moisture[mv::OneHour]};
    cat[Live].classes[0] = {fuel[fv::LoadingLiveHerb], fuel[fv::SurfaceToVolumeLiveHerb],
                            fuel[fv::HeatContentLiveHerb], moisture[mv::LiveHerb]};
    cat[Live].classes[1] = {fuel[fv::LoadingLiveWoody], fuel[fv::SurfaceToVolumeLiveWoody],
                            fuel[fv::HeatContentLiveWoody], moisture[mv::LiveWoody]};
    const bool deadLoaded = fuel[fv::Loading1Hour] != 0 || fuel[fv::Loading10Hour] != 0 ||
                            fuel[fv::Loading100Hour] != 0;
    cat[Dead].count = deadLoaded ? 4 : 0;
    cat[Live].count = (fuel[fv::LoadingLiveHerb] != 0 || fuel[fv::LoadingLiveWoody] != 0) ? 2 : 0;

    // 5. Units.
    const double wind = windSpeed * 88.0;  // ft/min
    const double tanSlope = slope / 100.0;

    // 6-7. Surface areas, weights within a category, size-class weights.
    for (Category& k : cat) {
        double a[MaxClasses] = {};
        for (int j = 0; j < k.count; ++j) {
            a[j] = k.classes[j].sav * k.classes[j].load / ParticleDensity;
            k.area += a[j];
        }
        for (int j = 0; j < k.count; ++j) k.weight[j] = k.area > 0 ? a[j] / k.area : 0.0;
        double binSum[5] = {};
        for (int j = 0; j < k.count; ++j) {
            const int bin = SizeBin(k.classes[j].sav);
            if (bin >= 0) binSum[bin] += k.weight[j];
        }
        for (int j = 0; j < k.count; ++j) {
            const int bin = SizeBin(k.classes[j].sav);
            k.sizeWeight[j] = bin >= 0 ? binSum[bin] : 0.0;
        }
    }

    // 8. Category weights.
    const double fDead = Divide(cat[Dead].area, cat[Dead].area + cat[Live].area,
                                "the fuel complex has no surface area");
    const double categoryWeight[2] = {fDead, 1.0 - fDead};

    // 9. Live moisture of extinction (Albini 1976).
    const double mxDead = fuel[fv::MoistureOfExtinction];
    double mxLive = 0;
    if (cat[Live].count > 0) {
        double s1 = 0, s2 = 0, s3 = 0;
        for (int j = 0; j < cat[Dead].count; ++j) {
            const FuelClass& fc = cat[Dead].classes[j];
            const double w = fc.sav == 0 ? 0.0 : fc.load * Exp(-138.0 / fc.sav, "fine dead load");
            s1 += w;
            s2 += w * fc.moisture;
        }
        for (int j = 0; j < cat[Live].count; ++j) {
            const FuelClass& fc = cat[Live].classes[j];
            if (fc.sav != 0) s3 += fc.load * Exp(-500.0 / fc.sav, "fine live load");
        }
        const double fineDeadMoisture =
            Divide(s2, s1, "live fuel without fine dead fuel for the live extinction moisture");
        const double ratio = s3 == 0 ? 0.0 : Divide(s1, s3, "fine live load");
        mxLive = (1.0 - Divide(fineDeadMoisture, mxDead, "dead moisture of extinction is 0")) *
                     2.9 * ratio - 0.226;
        if (mxLive < mxDead) mxLive = mxDead;
    }
    const double extinction[2] = {mxDead, mxLive};

    // 10. Category sums.
    double totalLoad = 0, totalVolume = 0, heatSink = 0, sigma = 0;
    double reaction[2] = {0, 0};  // P_i
    for (int i = 0; i < 2; ++i) {
        const Category& k = cat[i];
        if (k.count == 0) continue;
        double heat = 0, mineral = 0, moist = 0, sav = 0, netLoad = 0;
        for (int j = 0; j < k.count; ++j) {
            const FuelClass& fc = k.classes[j];
            const double f = k.weight[j];
            const double wn = fc.load * TonsPerAcreToLbPerFt2 * NetLoadFactor;
            const double qig = 250.0 + 1116.0 * fc.moisture;
            heat += f * fc.heat;
            mineral += f * EffectiveMineral;
            moist += f * fc.moisture;
            sav += f * fc.sav;
            totalLoad += fc.load * TonsPerAcreToLbPerFt2;
            totalVolume += fc.load * TonsPerAcreToLbPerFt2 / ParticleDensity;
            if (fc.sav != 0)
                heatSink += categoryWeight[i] * f * qig * Exp(-138.0 / fc.sav, "heat sink");
            netLoad += k.sizeWeight[j] * wn;
        }
        const double rm = Divide(moist, extinction[i], "dead moisture of extinction is 0");
        const double etaM =
            moist >= extinction[i] ? 0.0 : 1.0 - 2.59 * rm + 5.11 * rm * rm - 3.52 * rm * rm * rm;
        double etaS = mineral == 0 ? 0.0 : 0.174 / Power(mineral, 0.19, "mineral damping");
        if (etaS > 1) etaS = 1;
        sigma += categoryWeight[i] * sav;
        reaction[i] = Finite(netLoad * heat * etaS * etaM, "reaction of a category");
    }

    // 11. Bed properties.
    const double depth = fuel[fv::BulkDensityDepth];
    const double rhob = Divide(totalLoad, depth, "fuel bed depth is 0");
    const double beta = Divide(totalVolume, depth, "fuel bed depth is 0");
    const double betaop =
        Divide(3.348, Power(sigma, 0.8189, "optimum packing ratio"), "characteristic SA/V is 0");
    const double relativePacking = betaop == 0 ? 0.0 : Divide(beta, betaop, "relative packing");

    // 12. Reaction intensity.
    const double a = Divide(133.0, Power(sigma, 0.7913, "reaction velocity"), "characteristic SA/V is 0");
    const double sigma15 = Power(sigma, 1.5, "reaction velocity");
    const double gammaMax = Divide(sigma15, 495.0 + 0.0594 * sigma15, "reaction velocity");
    const double gamma = Finite(gammaMax * Power(relativePacking, a, "reaction velocity") *
                                    Exp(a * (1.0 - relativePacking), "reaction velocity"),
                                "reaction velocity");
    const double ir = Finite(gamma * (reaction[Live] + reaction[Dead]), "reaction intensity");

    // 13. No-wind, no-slope spread.
    const double xi =
        Divide(Exp((0.792 + 0.681 * Power(sigma, 0.5, "flux ratio")) * (beta + 0.1), "flux ratio"),
               192.0 + 0.2595 * sigma, "flux ratio");
    const double q = Finite(rhob * heatSink, "heat sink");
    const double r0 = q == 0 ? 0.0 : Divide(xi * ir, q, "heat sink");

    // 14. Slope and wind factors.
    const double phis = Finite(5.275 * Power(beta, -0.3, "slope factor") * tanSlope * tanSlope,
                               "slope factor");
    const double c = 7.47 * Exp(-0.133 * Power(sigma, 0.55, "wind factor"), "wind factor");
    const double b = 0.02526 * Power(sigma, 0.54, "wind factor");
    const double e = 0.715 * Exp(-0.000359 * sigma, "wind factor");
    const double phiw = Finite(c * Power(wind, b, "wind factor") *
                                   Power(relativePacking, -e, "wind factor"),
                               "wind factor");

    // 15. Spread and intensity.
    // I_B = I_R 384 R / (sigma 60) and H_A = I_R 384 / sigma, in this order.
    auto firelineIntensity = [&](double rateFtPerMin) {
        return Divide(ir * 384.0 * rateFtPerMin, sigma * 60.0, "fireline intensity");
    };
    double ros = Finite(r0 * (1.0 + phiw + phis), "rate of spread");  // ft/min
    double intensity = firelineIntensity(ros);
    double flame = 0.45 * Power(intensity, 0.46, "flame length");
    const double heatPerArea = Divide(ir * 384.0, sigma, "heat per unit area");

    // 16. Effective wind and the wind limit.
    double effectiveWind =
        Power(Divide(Power(relativePacking, e, "effective wind") * (phiw + phis), c, "effective wind"),
              1.0 / b, "effective wind");
    const double windLimit = 0.9 * ir;
    if (effectiveWind > windLimit) {
        out.MaxWindSpeedMet = true;
        effectiveWind = windLimit;
        const double phi = Finite(c * Power(windLimit, b, "wind limit") *
                                      Power(relativePacking, -e, "wind limit"),
                                  "wind limit");
        ros = Finite(r0 * (1.0 + phi), "rate of spread");
        intensity = firelineIntensity(ros);
        flame = 0.45 * Power(intensity, 0.46, "flame length");
    }

    // 17. Results.
    out.RateOfSpread = ros / 1.1;
    out.EWind = effectiveWind / 88.0;
    out.FireLineIntensity = intensity;
    out.FlameLength = flame;
    out.HeatPerUnitArea = heatPerArea;
    out.rhob = rhob;
    out.sum3 = heatSink;
    out.betaop = betaop;
    out.xi = xi;
    out.b = b;
    out.xir = ir;
    out.c = c;
    out.beta = beta;
    out.phis = phis;
    out.d = e;
    return out;
}

}  // namespace kv
