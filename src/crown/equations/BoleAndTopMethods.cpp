/*
 * Chooses a bole-and-top method from the tree's trimmed surrogate and then processes what that
 * method returns. BoleSpeciesOf gathers the surrogate, the tree's own density and the surrogate's
 * catalogue surrogate. ComputeBoleAndTops dispatches through fixed surrogate lists, scales the
 * tops by the fuel-bed shares, rejects non-finite weights, clamps the bole at 0 and folds the tops
 * into it when asked.
 */
#include "crown/equations/BoleAndTopMethods.h"

#include <cmath>

#include "common/KavarinError.h"
#include "common/TextCase.h"
#include "crown/equations/EasternBole.h"
#include "crown/equations/PinyonJuniperBole.h"
#include "crown/equations/WesternBoleAndTops.h"
#include "model/Species.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {
bool OneOf(const std::string& s, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (s == c) return true;
    return false;
}
}  // namespace

BoleSpecies BoleSpeciesOf(const Species& entry, const TreeSpecies& species) {
    BoleSpecies sp;
    sp.surrogate = Trim(entry.Surrogate);
    sp.density = entry.PoundsPerCubicFeet;
    // The surrogate's own catalogue entry supplies the set the pinyon-juniper method reads. When
    // there is no such entry, the set stays empty.
    if (const Species* set = species.Item(sp.surrogate)) sp.pinyonJuniperSet = Trim(set->Surrogate);
    return sp;
}

void ComputeBoleAndTops(const EquationTree& t, const BoleSpecies& sp, int minimumTop,
                        bool foldTopsIntoBole, const CrownWeights& crownWeights,
                        ComputationPrompts& prompts, TopWeights& tops, double& bole) {
    tops = {0, 0, 0};
    bole = 0;
    // Outputs are zeroed first, so this early return and every method that returns without a
    // result leave 0s.
    if (t.CutProportion == 0) return;

    const std::string& s = sp.surrogate;
    if (OneOf(s, {"LIDE3", "ACMA3", "CACH6", "ALRU2", "ARME"})) {
        ComputeHardwoodBoleAndTops(t, s, sp.density, minimumTop, tops, bole, prompts);
    } else if (OneOf(s, {"POTR5", "BEPA", "LITU", "QURU", "QUAL", "FAGR", "ACRU", "PRSE", "CAXX"})) {
        ComputeEasternHardwoodBole(t, s, bole, prompts);
    } else if (OneOf(s, {"TSCA", "PIRU", "THOC2", "PIST"})) {
        if (t.DBH > 5) ComputeEasternSoftwoodBole(t, s, sp.density, bole);
    } else if (OneOf(s, {"PIBA2", "PIRE", "PIRI", "ABBA", "PIMA", "PIGL"})) {
        if (t.DBH > 3) ComputeEasternSoftwoodBole(t, s, sp.density, bole);
    } else if (OneOf(s, {"PIMO", "JUOS"})) {
        ComputePinyonJuniperBole(t, crownWeights, bole, sp.pinyonJuniperSet);
    } else if (t.DBH > 5) {
        ComputeConiferBoleAndTops(t, s, sp.density, minimumTop, tops, bole);
    } else {
        ComputeSmallTreeTops(t, s, tops, bole, prompts);
    }

    tops[0] *= t.FuelBed10HourProportion;
    tops[1] *= t.FuelBed100HourProportion;
    tops[2] *= t.FuelBed1000HourProportion;
    // The check runs after the scaling, so an infinite top times a share of 0 becomes NaN and
    // still raises.
    for (double w : {tops[0], tops[1], tops[2], bole})
        if (!std::isfinite(w))
            RaiseError(err::Overflow, "The bole and top weights of " + s + " gave no finite weight");
    // The negated test turns a negative bole into 0. NaN has already raised above.
    if (!(bole > 0)) bole = 0;
    // Folding comes after the clamp, so the tops are added to a bole of at least 0.
    if (foldTopsIntoBole) {
        for (double& top : tops) {
            bole += top;
            top = 0;
        }
    }
}

}  // namespace kv
