/*
 * Works out surface fire behaviour with Rothermel's spread equations in two stages.
 * PreparedFuelBed's constructor takes the fuel values and a transferred herb load from
 * TransferredHerb, and precomputes what depends on the fuel alone: class weights, category sums,
 * packing, and the powers and exponentials of the characteristic SA/V. ComputeSurfaceSpread then
 * adds moisture, wind and slope. It re-checks each stored intermediate, so a bad bed raises a
 * KavarinError rather than yielding inf or NaN. PreparedFrom tells whether a bed was built from
 * given inputs.
 */
#include "surface_fire/SurfaceSpread.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/KavarinError.h"

namespace kv {
namespace {

constexpr int Dead = 0;
constexpr int Live = 1;
constexpr int MaxClasses = 4;

constexpr double ParticleDensity = 32.0;        // lb/ft3
// One ton per acre is 2000 lb over 43560 ft2, which is about 0.04591 lb/ft2.
constexpr double TonsPerAcreToLbPerFt2 = 0.04591;
constexpr double NetLoadFactor = 0.9445;        // 1 - total mineral content
// Each class adds its weight times this, so a category's mineral sum is 0.01 when its weights add
// to 1, and 0 when it has no area.
constexpr double EffectiveMineral = 0.01;
// The fuel values give only the 1-h SA/V, so the 10-h and 100-h classes use these fixed values
// (1/ft).
constexpr double SaV10Hour = 109.0;
constexpr double SaV100Hour = 30.0;

// The arithmetic below must never hand inf or NaN on: each operation that can
// leave the range of a double says so with a clear error instead. The checks
// take operands and results the prepared bed may have worked out before.
[[noreturn, gnu::cold, gnu::noinline]] void Fail(int32_t number, const char* what) {
    const char* kind = number == err::DivisionByZero ? "division by zero"
                       : number == err::Overflow     ? "overflow"
                                                              : "invalid argument";
    RaiseError(number, std::string("Surface fire spread: ") + kind + " (" + what + ")");
}

inline double Finite(double value, const char* what) {
    if (!std::isfinite(value)) [[unlikely]] Fail(err::Overflow, what);
    return value;
}

// The quotient of a division by `denominator`.
inline double CheckedQuotient(double denominator, double quotient, const char* what) {
    // The quotient arrives already computed, often stored in the bed. This only decides which
    // error a zero denominator gets, since IEEE division yields inf or NaN without trapping.
    if (denominator == 0.0) [[unlikely]] Fail(err::DivisionByZero, what);
    return Finite(quotient, what);
}

inline double Divide(double numerator, double denominator, const char* what) {
    return CheckedQuotient(denominator, numerator / denominator, what);
}

// base^exponent, given as `power`.
inline double CheckedPower(double base, double exponent, double power, const char* what) {
    // These checks come before Finite, so that these two cases are named precisely rather than
    // reported as overflow.
    if (base == 0.0 && exponent < 0.0) [[unlikely]] Fail(err::DivisionByZero, what);
    if (base < 0.0 && exponent != std::floor(exponent)) [[unlikely]] Fail(err::InvalidArgument, what);
    return Finite(power, what);
}

inline double Power(double base, double exponent, const char* what) {
    return CheckedPower(base, exponent, std::pow(base, exponent), what);
}

// The bins by SA/V (1/ft) are: 1200 and up, 192-1199, 96-191, 48-95 and 16-47. Below 16 there is
// no bin. The 10-h class (109) lands in bin 2 and the 100-h class (30) in bin 4.
int SizeBin(double sav) {
    if (sav >= 1200) return 0;
    if (sav >= 192) return 1;
    if (sav >= 96) return 2;
    if (sav >= 48) return 3;
    if (sav >= 16) return 4;
    return -1;
}

}  // namespace

double TransferredHerb(double herbType, double herbMoisture, double herbLoad) {
    // Only herb type 2 moves load. Moisture is a fraction: up to 0.3 the whole load moves; between
    // 0.3 and 1.2 a linear share moves, so 0.75 moves (1.2 - 0.75) / 0.9, which is half.
    if (herbType != 2) return 0;
    if (herbMoisture <= 0.3) return herbLoad;
    if (herbMoisture >= 0.30000001 && herbMoisture <= 1.19999999)
        return (1.2 - herbMoisture) / 0.9 * herbLoad;
    return 0;
}

PreparedFuelBed::PreparedFuelBed(const FuelValues& fuelValues, double transferredLoad)
    : fuel(fuelValues), transferred(transferredLoad) {
    namespace fv = fuel_value;
    namespace mv = moisture_value;
    Category* cat = categories;

    // 4. The classes of both categories and how many are in use. The cured
    // herb burns at the 1-h moisture.
    const double deadHeat = fuel[fv::HeatContentDead];
    cat[Dead].classes[0] = {fuel[fv::Loading1Hour], fuel[fv::SurfaceToVolume1Hour], deadHeat, mv::OneHour};
    cat[Dead].classes[1] = {fuel[fv::Loading10Hour], SaV10Hour, deadHeat, mv::TenHour};
    cat[Dead].classes[2] = {fuel[fv::Loading100Hour], SaV100Hour, deadHeat, mv::HundredHour};
    // Dead class 3 holds the transferred herb, with the herb SA/V but the dead heat content.
    cat[Dead].classes[3] = {transferred, fuel[fv::SurfaceToVolumeLiveHerb], deadHeat, mv::OneHour};
    cat[Live].classes[0] = {fuel[fv::LoadingLiveHerb], fuel[fv::SurfaceToVolumeLiveHerb],
                            fuel[fv::HeatContentLiveHerb], mv::LiveHerb};
    cat[Live].classes[1] = {fuel[fv::LoadingLiveWoody], fuel[fv::SurfaceToVolumeLiveWoody],
                            fuel[fv::HeatContentLiveWoody], mv::LiveWoody};
    // The dead count looks only at the 1-, 10- and 100-h loads, so a transferred herb load with no
    // other dead load is left out of the bed.
    const bool deadLoaded = fuel[fv::Loading1Hour] != 0 || fuel[fv::Loading10Hour] != 0 ||
                            fuel[fv::Loading100Hour] != 0;
    cat[Dead].count = deadLoaded ? 4 : 0;
    cat[Live].count = (fuel[fv::LoadingLiveHerb] != 0 || fuel[fv::LoadingLiveWoody] != 0) ? 2 : 0;

    // 6-7. Surface areas, weights within a category, size-class weights, and
    // the fine-fuel factors of the classes.
    for (int i = 0; i < 2; ++i) {
        Category& k = cat[i];
        double area[MaxClasses] = {};
        for (int j = 0; j < k.count; ++j) {
            // Only ratios of these areas are used. Example: 1 t/ac at 2000 and 2 t/ac at 109 give
            // 62.5 and 6.8125, so the 1-h weight is about 0.90.
            area[j] = k.classes[j].sav * k.classes[j].load / ParticleDensity;
            k.area += area[j];
        }
        // A category without area gets weights of 0 rather than 0/0.
        for (int j = 0; j < k.count; ++j) k.classes[j].weight = k.area > 0 ? area[j] / k.area : 0.0;
        double binSum[5] = {};
        for (int j = 0; j < k.count; ++j) {
            const int bin = SizeBin(k.classes[j].sav);
            if (bin >= 0) binSum[bin] += k.classes[j].weight;
        }
        for (int j = 0; j < k.count; ++j) {
            SizeClass& fc = k.classes[j];
            const int bin = SizeBin(fc.sav);
            // Each class takes the summed weight of every class in its bin. The 1-h class and the
            // transferred herb share one total when both SA/V values are 1200 or more.
            fc.sizeWeight = bin >= 0 ? binSum[bin] : 0.0;
            // Skipped for a zero SA/V, where the exponent would divide by zero. Later code skips
            // such classes too.
            if (fc.sav != 0) fc.fineDead = std::exp(-138.0 / fc.sav);
            if (fc.sav != 0 && i == Live) fc.fineLive = std::exp(-500.0 / fc.sav);
        }
    }

    // 8. Category weights.
    totalArea = cat[Dead].area + cat[Live].area;
    // Not checked here. With no area at all this is NaN, and ComputeSurfaceSpread raises
    // DivisionByZero on totalArea before using it.
    categoryWeight[Dead] = cat[Dead].area / totalArea;
    categoryWeight[Live] = 1.0 - categoryWeight[Dead];

    // 10. Category sums of the fuel.
    double totalLoad = 0, totalVolume = 0;  // lb/ft2, ft3/ft2
    for (int i = 0; i < 2; ++i) {
        Category& k = cat[i];
        if (k.count == 0) continue;
        for (int j = 0; j < k.count; ++j) {
            const SizeClass& fc = k.classes[j];
            const double f = fc.weight;
            // Net load is weighted by the size-class weight, while heat, mineral and SA/V use the
            // class's own area weight. Bed load and volume use the gross load.
            const double wn = fc.load * TonsPerAcreToLbPerFt2 * NetLoadFactor;
            k.heat += f * fc.heat;
            k.mineral += f * EffectiveMineral;
            k.sav += f * fc.sav;
            totalLoad += fc.load * TonsPerAcreToLbPerFt2;
            totalVolume += fc.load * TonsPerAcreToLbPerFt2 / ParticleDensity;
            k.netLoad += fc.sizeWeight * wn;
        }
        // With the mineral sum at 0.01, 0.01^0.19 is about 0.417.
        if (k.mineral != 0) k.mineralPower = std::pow(k.mineral, 0.19);
        sigma += categoryWeight[i] * k.sav;
    }

    // 11. Bed properties.
    const double depth = fuel[fv::BulkDensityDepth];
    // A zero depth leaves inf or NaN here. ComputeSurfaceSpread raises on the depth before any
    // use.
    rhob = totalLoad / depth;
    beta = totalVolume / depth;
    sigmaPower8189 = std::pow(sigma, 0.8189);
    betaop = 3.348 / sigmaPower8189;
    relativePacking = betaop == 0 ? 0.0 : beta / betaop;

    // 12. Reaction velocity.
    sigmaPower7913 = std::pow(sigma, 0.7913);
    a = 133.0 / sigmaPower7913;
    sigmaPower15 = std::pow(sigma, 1.5);
    gammaMaxDivisor = 495.0 + 0.0594 * sigmaPower15;
    gammaMax = sigmaPower15 / gammaMaxDivisor;
    packingPowerA = std::pow(relativePacking, a);
    expA = std::exp(a * (1.0 - relativePacking));
    gamma = gammaMax * packingPowerA * expA;

    // 13. Propagating flux ratio.
    sigmaPower05 = std::pow(sigma, 0.5);
    xiExp = std::exp((0.792 + 0.681 * sigmaPower05) * (beta + 0.1));
    xi = xiExp / (192.0 + 0.2595 * sigma);

    // 14. Slope and wind factors.
    betaPower = std::pow(beta, -0.3);
    sigmaPower055 = std::pow(sigma, 0.55);
    cExp = std::exp(-0.133 * sigmaPower055);
    c = 7.47 * cExp;
    sigmaPower054 = std::pow(sigma, 0.54);
    b = 0.02526 * sigmaPower054;
    eExp = std::exp(-0.000359 * sigma);
    e = 0.715 * eExp;
    packingPowerMinusE = std::pow(relativePacking, -e);
    packingPowerE = std::pow(relativePacking, e);
}

bool PreparedFuelBed::PreparedFrom(const FuelValues& values, double transferredLoad) const {
    // Compared bit for bit, so 0.0 and -0.0 differ, and a NaN input matches a stored NaN with the
    // same bits.
    return std::memcmp(fuel.data(), values.data(), sizeof(FuelValues)) == 0 &&
           std::memcmp(&transferred, &transferredLoad, sizeof(double)) == 0;
}

SurfaceSpreadResults ComputeSurfaceSpread(const PreparedFuelBed& bed, const MoistureValues& moisture,
                                          double windSpeed, double slope) {
    namespace fv = fuel_value;
    using Category = PreparedFuelBed::Category;
    using SizeClass = PreparedFuelBed::SizeClass;
    const Category* cat = bed.categories;
    SurfaceSpreadResults out;

    // 3. Flag.
    out.MaxWindSpeedMet = false;

    // 5. Units.
    const double wind = windSpeed * 88.0;  // ft/min
    // A slope of 30 percent gives a tangent of 0.3.
    const double tanSlope = slope / 100.0;

    // 8. Category weights.
    CheckedQuotient(bed.totalArea, bed.categoryWeight[Dead], "the fuel complex has no surface area");
    const double* categoryWeight = bed.categoryWeight;

    // 9. Live moisture of extinction (Albini 1976).
    const double mxDead = bed.fuel[fv::MoistureOfExtinction];
    double mxLive = 0;
    // Example: fine dead load s1 = 1, fine live load s3 = 0.5, dead moisture 0.06 and Mx 0.25 give
    // (1 - 0.24) * 2.9 * 2 - 0.226 = 4.182. Live fuel with no dead classes leaves s1 at 0, so the
    // division raises.
    if (cat[Live].count > 0) {
        double s1 = 0, s2 = 0, s3 = 0;
        for (int j = 0; j < cat[Dead].count; ++j) {
            const SizeClass& fc = cat[Dead].classes[j];
            const double w = fc.sav == 0 ? 0.0 : fc.load * Finite(fc.fineDead, "fine dead load");
            s1 += w;
            s2 += w * moisture[fc.moisture];
        }
        for (int j = 0; j < cat[Live].count; ++j) {
            const SizeClass& fc = cat[Live].classes[j];
            if (fc.sav != 0) s3 += fc.load * Finite(fc.fineLive, "fine live load");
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
    double heatSink = 0;
    double reaction[2] = {0, 0};  // P_i
    for (int i = 0; i < 2; ++i) {
        const Category& k = cat[i];
        if (k.count == 0) continue;
        double moist = 0;
        for (int j = 0; j < k.count; ++j) {
            const SizeClass& fc = k.classes[j];
            const double f = fc.weight;
            const double m = moisture[fc.moisture];
            // This is the heat of preignition from moisture. Live classes too are weighted by the
            // dead fineness exp(-138/SA/V).
            const double qig = 250.0 + 1116.0 * m;
            moist += f * m;
            if (fc.sav != 0)
                heatSink += categoryWeight[i] * f * qig * Finite(fc.fineDead, "heat sink");
        }
        const double rm = Divide(moist, extinction[i], "dead moisture of extinction is 0");
        // Example: a moisture ratio of 0.5 gives 1 - 1.295 + 1.2775 - 0.44 = 0.5425.
        const double etaM =
            moist >= extinction[i] ? 0.0 : 1.0 - 2.59 * rm + 5.11 * rm * rm - 3.52 * rm * rm * rm;
        // A mineral sum of 0.01 gives 0.174 / 0.417, which is about 0.417.
        double etaS = k.mineral == 0
                          ? 0.0
                          : 0.174 / CheckedPower(k.mineral, 0.19, k.mineralPower, "mineral damping");
        if (etaS > 1) etaS = 1;
        reaction[i] = Finite(k.netLoad * k.heat * etaS * etaM, "reaction of a category");
    }
    const double sigma = bed.sigma;

    // 11. Bed properties.
    const double depth = bed.fuel[fv::BulkDensityDepth];
    const double rhob = CheckedQuotient(depth, bed.rhob, "fuel bed depth is 0");
    const double beta = CheckedQuotient(depth, bed.beta, "fuel bed depth is 0");
    const double betaop =
        CheckedQuotient(CheckedPower(sigma, 0.8189, bed.sigmaPower8189, "optimum packing ratio"),
                        bed.betaop, "characteristic SA/V is 0");
    const double relativePacking =
        betaop == 0 ? 0.0 : CheckedQuotient(betaop, bed.relativePacking, "relative packing");

    // 12. Reaction intensity.
    const double a = CheckedQuotient(CheckedPower(sigma, 0.7913, bed.sigmaPower7913, "reaction velocity"),
                                     bed.a, "characteristic SA/V is 0");
    // The results of these checks are not used. They only raise when the stored power or quotient
    // is out of range.
    CheckedPower(sigma, 1.5, bed.sigmaPower15, "reaction velocity");
    CheckedQuotient(bed.gammaMaxDivisor, bed.gammaMax, "reaction velocity");
    CheckedPower(relativePacking, a, bed.packingPowerA, "reaction velocity");
    Finite(bed.expA, "reaction velocity");
    const double gamma = Finite(bed.gamma, "reaction velocity");
    const double ir = Finite(gamma * (reaction[Live] + reaction[Dead]), "reaction intensity");

    // 13. No-wind, no-slope spread.
    CheckedPower(sigma, 0.5, bed.sigmaPower05, "flux ratio");
    Finite(bed.xiExp, "flux ratio");
    const double xi = CheckedQuotient(192.0 + 0.2595 * sigma, bed.xi, "flux ratio");
    const double q = Finite(rhob * heatSink, "heat sink");
    // A bed with no heat sink spreads at 0 instead of raising.
    const double r0 = q == 0 ? 0.0 : Divide(xi * ir, q, "heat sink");

    // 14. Slope and wind factors.
    const double phis =
        Finite(5.275 * CheckedPower(beta, -0.3, bed.betaPower, "slope factor") * tanSlope * tanSlope,
               "slope factor");
    CheckedPower(sigma, 0.55, bed.sigmaPower055, "wind factor");
    Finite(bed.cExp, "wind factor");
    CheckedPower(sigma, 0.54, bed.sigmaPower054, "wind factor");
    Finite(bed.eExp, "wind factor");
    const double c = bed.c, b = bed.b, e = bed.e;
    // The wind speed U is in ft/min. A zero wind gives 0, since b is positive for a positive SA/V.
    const double phiw = Finite(c * Power(wind, b, "wind factor") *
                                   CheckedPower(relativePacking, -e, bed.packingPowerMinusE, "wind factor"),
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
    double effectiveWind = Power(
        Divide(CheckedPower(relativePacking, e, bed.packingPowerE, "effective wind") * (phiw + phis), c,
               "effective wind"),
        1.0 / b, "effective wind");
    // The effective wind inverts the wind factor for phiw + phis. It is capped at 0.9 times the
    // reaction intensity, taken as ft/min.
    const double windLimit = 0.9 * ir;
    if (effectiveWind > windLimit) {
        out.MaxWindSpeedMet = true;
        effectiveWind = windLimit;
        // Past the limit, phi replaces phiw + phis, so slope no longer adds to the spread.
        const double phi = Finite(c * Power(windLimit, b, "wind limit") *
                                      CheckedPower(relativePacking, -e, bed.packingPowerMinusE, "wind limit"),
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
    // sum3 carries the heat sink, and d carries the wind exponent e.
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
