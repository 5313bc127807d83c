/*
 * Maps each surrogate code to its crown equation set, wrapped as one CrownEquations callable. The
 * map is built once on first use. FindCrownEquations returns a pointer into that map, so callers
 * can keep it for all the trees of a species. Three adapters fit equation functions of different
 * signatures to the single callable shape, each drawing what it needs from the context.
 * RunCrownEquations runs a set and then rejects non-finite weights. EquationTreeOf copies the tree
 * fields that the sets and bole methods read.
 */
#include "crown/equations/CrownEquations.h"

#include <functional>
#include <map>

#include "common/TextCase.h"
#include "crown/equations/EquationMath.h"
#include "crown/equations/NorthEasternConiferTables.h"
#include "crown/equations/NorthEasternCrown.h"
#include "crown/equations/NorthEasternHardwoodTables.h"
#include "crown/equations/PinyonJuniperCrown.h"
#include "crown/equations/SouthernPineCrown.h"
#include "crown/equations/WesternConiferCrown.h"
#include "crown/equations/WesternHardwoodCrown.h"
#include "model/Species.h"
#include "model/tree.h"

namespace kv {

namespace {

// Captures the function pointer by value. The callable ignores the catalogue entry and passes on
// the context's side.
CrownEquations WithSide(void (*set)(const EquationTree&, CrownWeights&, int)) {
    return [set](const EquationTree& t, const Species&, CrownEquationContext& c, CrownWeights& w) {
        set(t, w, c.side);
    };
}
CrownEquations Plain(void (*set)(const EquationTree&, CrownWeights&)) {
    return [set](const EquationTree& t, const Species&, CrownEquationContext&, CrownWeights& w) { set(t, w); };
}
// For sets that may show notices: passes the context's super-user mode and prompts.
CrownEquations WoodlandSet(void (*set)(const EquationTree&, CrownWeights&, bool, ComputationPrompts&)) {
    return [set](const EquationTree& t, const Species&, CrownEquationContext& c, CrownWeights& w) {
        set(t, w, c.superUserMode, c.prompts);
    };
}

// Every surrogate with an equation set. The surrogates are distinct, so the
// order in which they are tested changes nothing.
const std::map<std::string, CrownEquations, std::less<>>& EquationSets() {
    // A function-local static is initialised once, thread-safely, and lives until the program
    // ends. This keeps every pointer that FindCrownEquations hands out valid.
    static const std::map<std::string, CrownEquations, std::less<>> sets = [] {
        std::map<std::string, CrownEquations, std::less<>> m;
        // Western conifers; the side picks the Intermountain or coastal variant.
        m["PIEN"] = WithSide(ComputeCrownPIEN);
        m["ABGR"] = WithSide(ComputeCrownABGR);
        m["PIMO3"] = WithSide(ComputeCrownPIMO3);
        m["PICO"] = WithSide(ComputeCrownPICO);
        m["PIPO"] = WithSide(ComputeCrownPIPO);
        m["TSHE"] = WithSide(ComputeCrownTSHE);
        m["THPL"] = WithSide(ComputeCrownTHPL);
        // Giant sequoia and coast redwood always take the coastal Douglas-fir.
        m["PSME"] = [](const EquationTree& t, const Species& entry, CrownEquationContext& c, CrownWeights& w) {
            // Compares the entry's own species code, not its surrogate. Any other species whose
            // surrogate is PSME follows the context's side.
            bool coastal = entry.SpeciesCode == "SEGI2" || entry.SpeciesCode == "SESE3";
            ComputeCrownPSME(t, w, coastal ? 1 : c.side);
        };
        m["ABLA"] = Plain(ComputeCrownABLA);
        m["LAOC"] = Plain(ComputeCrownLAOC);
        m["PIAL"] = Plain(ComputeCrownPIAL);
        // Western hardwoods pick their set from the surrogate as stored.
        for (const char* s : {"LIDE3", "ACMA3", "CACH6", "ALRU2", "ARME"})
            m[s] = [](const EquationTree& t, const Species& entry, CrownEquationContext&, CrownWeights& w) {
                // The lambda captures nothing, so all five keys share one body, and the set is
                // chosen inside from the entry's stored surrogate.
                ComputeCrownWesternHardwood(t, entry.Surrogate, w);
            };
        // Southern pines.
        m["PIPA2"] = Plain(ComputeCrownPIPA2);
        m["PITA"] = Plain(ComputeCrownPITA);
        m["PISE"] = Plain(ComputeCrownPISE);
        m["PICL"] = Plain(ComputeCrownPICL);
        m["PIEL"] = Plain(ComputeCrownPIEL);
        m["PIEC2"] = Plain(ComputeCrownPIEC2);
        m["PINE"] = Plain(ComputeCrownPINE);
        // North-eastern equations with share tables.
        m["BEPA"] = Plain(ComputeCrownBEPA);
        m["PIRU"] = Plain(ComputeCrownPIRU);
        m["TSCA"] = Plain(ComputeCrownTSCA);
        m["PIST"] = Plain(ComputeCrownPIST);
        m["THOC2"] = Plain(ComputeCrownTHOC2);
        // North-eastern conifer tables.
        m["PIRI"] = Plain(ComputeCrownPIRI);
        m["PIGL"] = Plain(ComputeCrownPIGL);
        m["PIMA"] = Plain(ComputeCrownPIMA);
        m["ABBA"] = Plain(ComputeCrownABBA);
        m["PIRE"] = Plain(ComputeCrownPIRE);
        m["PIBA2"] = Plain(ComputeCrownPIBA2);
        // North-eastern hardwood tables.
        m["QUAL"] = Plain(ComputeCrownQUAL);
        m["QURU"] = Plain(ComputeCrownQURU);
        m["LITU"] = Plain(ComputeCrownLITU);
        m["PRSE"] = Plain(ComputeCrownPRSE);
        m["CAXX"] = Plain(ComputeCrownCAXX);
        m["ACRU"] = Plain(ComputeCrownACRU);
        m["FAGR"] = Plain(ComputeCrownFAGR);
        m["POTR5"] = Plain(ComputeCrownPOTR5);
        // Pinyon and juniper.
        m["PIMO"] = WoodlandSet(ComputeCrownPIMO);
        m["JUOS"] = WoodlandSet(ComputeCrownJUOS);
        return m;
    }();
    return sets;
}

}  // namespace

const CrownEquations* FindCrownEquations(std::string_view surrogate) {
    const auto& sets = EquationSets();
    // std::less<> lets find take the string_view without building a string. Matching is exact and
    // case-sensitive.
    auto it = sets.find(surrogate);
    return it == sets.end() ? nullptr : &it->second;
}

// Copies only DBH, height, tree number and six shares. The canopy shares and the foliage and
// 1-hour fuel-bed shares are left out.
EquationTree EquationTreeOf(const tree& t) {
    EquationTree e;
    e.DBH = t.DBH;
    e.Height = t.Height;
    e.TreeNum = t.TreeNum;
    const TreeShares& s = t.Shares();
    e.CutProportion = s.CutProportion;
    e.RottenProportion = s.RottenProportion;
    e.BolesLeftProportion = s.BolesLeftProportion;
    e.FuelBed10HourProportion = s.FuelBed10HourProportion;
    e.FuelBed100HourProportion = s.FuelBed100HourProportion;
    e.FuelBed1000HourProportion = s.FuelBed1000HourProportion;
    return e;
}

void RunCrownEquations(const CrownEquations& equations, std::string_view surrogate, const EquationTree& t,
                       const Species& entry, CrownEquationContext& context, CrownWeights& weights) {
    // Weights are checked only after the set returns, so any weight left NaN or infinite raises
    // with the surrogate named.
    equations(t, entry, context, weights);
    RequireFiniteWeights(weights, surrogate);
}

// Example: " PIPO " is trimmed and found. "pipo" is not found, because the keys are matched
// case-sensitively.
bool HasCrownEquationSet(const std::string& surrogate) { return FindCrownEquations(Trim(surrogate)) != nullptr; }

}  // namespace kv
