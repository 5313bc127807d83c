#include "crown/equations/PinyonJuniperBole.h"

#include "crown/equations/EquationMath.h"
#include "crown/equations/PinyonJuniperCrown.h"

namespace kv {

// For juniper, the bole is the total aboveground weight in kilograms, from DBH and crown diameter,
// less the four crown weights converted back to kilograms. For pinyon it comes from a stem
// equation in stem diameter and height. Both results are scaled by the share of boles left and
// returned in pounds.
void ComputePinyonJuniperBole(const EquationTree& t, const CrownWeights& cw, double& bole,
                              const std::string& set) {
    // Any other set returns without writing bole.
    if (set != "JUOS" && set != "PIMO") return;
    RequirePositiveDbh(t.DBH, set);
    double D = t.DBH * kCentimetresPerInch;
    double Hm = t.Height * kMetresPerFoot;
    if (set == "JUOS") {
        double cd = JuniperCrownDiameter(D, Hm);
        double total = Exp(0.845 * Ln(D) + 0.296 + 1.444 * Ln(cd));  // kg
        double crown = (cw[Foliage] + cw[OneHour] + cw[TenHour] + cw[HundredHour]) / kPoundsPerKilogram;
        bole = (total - crown) * t.BolesLeftProportion * kPoundsPerKilogram;
    } else {
        double dsh = PinyonStemDiameter(D);
        // A height of 0 makes Ln raise InvalidArgument.
        bole = Exp(2.159 * Ln(dsh) - 6.024 + 1.663 * Ln(Hm)) * kPoundsPerKilogram *
               t.BolesLeftProportion;
    }
}

}  // namespace kv
