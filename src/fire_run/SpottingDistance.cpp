#include "fire_run/SpottingDistance.h"

#include <array>
#include <cmath>

namespace kv {
namespace {

struct TorchingConstants {
    double a, b;  // flame height zF = a D^b N^0.4 (ft)
    double c, d;  // flame duration tF = c D^d N^-0.2 (min)
};

// Albini (1979), by species group in the order of the spot species list.
constexpr std::array<TorchingConstants, SpotSpeciesCount> kTorching{{
    {15.7, 0.451, 12.6, -0.256},  // Engelmann spruce
    {15.7, 0.451, 10.7, -0.278},  // Douglas-fir, subalpine fir
    {15.7, 0.451, 6.3, -0.249},   // hemlock
    {12.9, 0.453, 12.6, -0.256},  // ponderosa pine, lodgepole pine
    {12.9, 0.453, 10.7, -0.278},  // white pine
    {16.5, 0.515, 10.7, -0.278},  // balsam fir, grand fir
    {2.71, 1.0, 11.9, -0.389},    // slash pine, longleaf pine
    {2.71, 1.0, 7.91, -0.344},    // pond pine, shortleaf pine
    {2.71, 1.0, 13.5, -0.544},    // loblolly pine
}};

// Firebrand height above the ground for torching trees (ft).
std::optional<double> TorchingFirebrandHeight(double Ht, int k, double D, double N) {
    if (k < 0 || k >= SpotSpeciesCount) return std::nullopt;
    const TorchingConstants& t = kTorching[static_cast<size_t>(k)];
    const double flameHeight = t.a * std::pow(D, t.b) * std::pow(N, 0.4);
    const double flameDuration = t.c * std::pow(D, t.d) * std::pow(N, -0.2);
    if (!(flameHeight > 0) || !std::isfinite(flameHeight) || !std::isfinite(flameDuration)) {
        return std::nullopt;
    }
    const double ratio = Ht / flameHeight;
    double A = 0;
    double B = 0;
    if (ratio >= 1) {
        A = 4.24, B = 0.332;
    } else if (ratio >= 0.5) {
        A = 3.64, B = 0.391;
    } else if (flameDuration < 3.5) {
        A = 2.78, B = 0.418;
    } else {
        A = 4.70, B = 0;
    }
    return Ht / 2 + flameHeight * A * std::pow(flameDuration, B);
}

}  // namespace

std::optional<double> ComputeSpottingDistance(double Hc, double Ht, int k, double D, double N,
                                              double U, SpotSource source, double I) {
    std::optional<double> z;
    if (source == SpotSource::TorchingTrees) {
        z = TorchingFirebrandHeight(Ht, k, D, N);
    } else {
        if (U == 0) U = 0.0001;  // calm air: the firebrand still rises
        const double f = 322 * std::pow(0.474 * U, -1.01);
        z = 1.055 * std::sqrt(f * I);
    }
    if (!z || !(*z > 0) || !std::isfinite(*z)) return std::nullopt;

    const double criticalCover = 2.2 * std::pow(*z, 0.337) - 4.0;
    const double H = criticalCover > Hc ? criticalCover : Hc;
    if (!(H > 0)) return std::nullopt;
    const double zh = *z / H;
    double distance =
        0.000718 * U * std::sqrt(H) * (0.362 + std::sqrt(zh) / 2 * std::log(zh));
    if (source == SpotSource::SurfaceFire) distance += 0.000278 * U * std::pow(*z, 0.643);
    if (!std::isfinite(distance)) return std::nullopt;
    // With a firebrand lofted to a tenth or a fifth of the cover height
    // Albini's bracket turns slightly negative; such a brand lands at the source.
    return distance < 0 ? 0.0 : distance;
}

}  // namespace kv
