/*
 * Validates an analysis area before its crown fuels are computed. ValidateInputs first checks the
 * area's factors, then that the catalogue and the plot list are not empty, then that every plot
 * has trees and every tree passes ValidateTree, with species facts cached per code. A failing
 * check raises, so no later check runs. The DBH check is the only one that may ask the user, and a
 * Yes is remembered in the prompts' suppressed set, so the question is not asked again.
 */
#include "crown/Validation.h"

#include "common/ComputationPrompts.h"
#include "common/Version.h"
#include "common/KavarinError.h"
#include "crown/CrownClass.h"
#include "crown/TreeSpeciesFacts.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"

namespace kv {

std::string TreeContext(const bplot& plot, const tree& t) {
    return "Plot:" + plot.PlotNum + " Tree: " + t.TreeNum;
}

namespace {

// One share check: a pointer to a TreeShares member, its inclusive upper bound and the two error
// texts. The lower bound is 0 for every entry.
struct ProportionCheck {
    double TreeShares::*value;
    double upper;
    const char* aboveText;
    const char* belowText;
};

// In the order they are checked.
constexpr ProportionCheck kProportionChecks[] = {
    {&TreeShares::BolesLeftProportion, 1, "Boles Left can't be greater than 1 ",
     "Boles Left can't be less than 0 "},
    {&TreeShares::CutProportion, 1, " Cut Proportion can't be greater than 1 ",
     " Cut Proportion can't be less than 0 "},
    {&TreeShares::RottenProportion, 1, " Rotten Proportion can't be greater than 1 ",
     " Rotten Proportion can't be less than 0 "},
    {&TreeShares::FuelBed1000HourProportion, 1, " 1000 Hour Deposited Proportion can't be greater than 1 ",
     " 1000 Hour Deposited Proportion can't be less than 0 "},
    {&TreeShares::FuelBed100HourProportion, 1, " 100 Hour Deposited Proportion can't be greater than 1 ",
     " 100 Hour Deposited Proportion can't be less than 0 "},
    {&TreeShares::FuelBed10HourProportion, 1, " 10 Hour Deposited Proportion can't be greater than 1 ",
     " 10 Hour Deposited Proportion can't be less than 0 "},
    {&TreeShares::FuelBed1HourProportion, 1, " 1 Hour Deposited Proportion can't be greater than 1 ",
     " 1 Hour Deposited Proportion can't be less than 0 "},
    {&TreeShares::FuelBedNeedlesProportion, 1, " Foliage Deposited Proportion can't be greater than 1 ",
     " Foliage Deposited Proportion can't be less than 0 "},
    {&TreeShares::CanopyNeedlesProportion, 2, " Foliage Canopy Proportion can't be greater than 2 ",
     " Foliage Canopy Proportion can't be less than 0 "},
    {&TreeShares::Canopy1HourProportion, 2, " 1 Hour Canopy Proportion can't be greater than 2 ",
     " 1 Hour Canopy Proportion can't be less than 0 "},
    {&TreeShares::Canopy10HourProportion, 2, " 10 Hour Canopy Proportion can't be greater than 2 ",
     " 10 Hour Canopy Proportion can't be less than 0 "},
    {&TreeShares::Canopy100HourProportion, 2, " 100 Hour Canopy Proportion can't be greater than 2 ",
     " 100 Hour Canopy Proportion can't be less than 0 "},
    {&TreeShares::Canopy1000HourProportion, 2, " 1000 Hour Canopy Proportion can't be greater than 2 ",
     " 1000 Hour Canopy Proportion can't be less than 0 "},
};

// The negated form makes NaN fail as well, since every comparison with NaN is false.
void CheckFactor(double value, double low, double high, const char* text) {
    if (!(value >= low && value <= high)) RaiseError(err::ValueOutOfRange, text);
}

// Returns quietly when DBH is within [0.5, 99] or an earlier Yes was remembered. A NaN DBH fails
// both comparisons and is asked about. No raises StoppedByUser.
void AskAboutDbh(const bplot& plot, const tree& t, ComputationPrompts& prompts) {
    if (t.DBH >= 0.5 && t.DBH <= 99) return;
    if (prompts.suppressed.count(kIgnoreDbhWarning)) return;
    const std::string question =
        "WARNING: DBH of less than .5 or greater than 99 detected.\r"
        "Do you wish to continue and ignore this message?\r"
        "Answering No will stop calculations.";
    if (prompts.AskYesNo(question, kApplicationTitle)) {
        prompts.suppressed.insert(kIgnoreDbhWarning);
        return;
    }
    RaiseError(err::StoppedByUser, "Compute KV:Possible Error: " + TreeContext(plot, t) +
                                       ", DBH less than .5 or greater than 99");
}

void CheckTreeValues(const bplot& plot, const tree& t, const TreeSpeciesFacts& facts,
                     ComputationPrompts& prompts) {
    // Every failing check goes through this lambda, so the tree's context prefixes each text and
    // the first failure ends the checks.
    auto fail = [&](int32_t number, const std::string& text) {
        RaiseError(number, TreeContext(plot, t) + text);
    };

    // Checked before the listing check, so an empty code gets its own error number.
    if (t.SpeciesCode.empty()) fail(err::SpeciesNotGiven, ", Species not specified");
    if (!facts.listed) fail(err::SpeciesNotInCatalogue, ", Invalid Species Code: " + t.SpeciesCode);
    if (!(t.CrownRatio >= 0 && t.CrownRatio <= 1)) fail(err::ValueOutOfRange, ", Crown Ratio Out of Range");
    if (!CrownClassOf(t.CrownClass)) fail(err::BadCrownClass, ", Invalid Crown Class Code");
    if (!(t.CrownDia >= 0 && t.CrownDia <= 100))
        fail(err::TreeDimensionOutOfRange, ", Crown Dia must be greater than 0 and less than 100");
    // The question comes after the species and crown checks, so the user is asked only about a
    // tree that has passed them.
    AskAboutDbh(plot, t, prompts);
    if (!(t.Height >= 1 && t.Height <= 200))
        fail(err::TreeDimensionOutOfRange, ", Height must be greater than 0 and less than 201");
    if (!(t.TreesPerAcre > 0))
        fail(err::TreeDimensionOutOfRange, ", Trees per Acre must be greater than 0");

    const TreeShares& shares = t.Shares();
    for (const ProportionCheck& check : kProportionChecks) {
        const double value = shares.*check.value;
        // value != value is true only for NaN, which the > test lets through, so a NaN share
        // reports the 'greater than' text. Example: a CanopyNeedlesProportion of 1.5 passes
        // against its bound of 2, while a FuelBed1HourProportion of 1.5 fails against 1.
        if (value > check.upper || value != value) fail(err::ValueOutOfRange, check.aboveText);
        if (value < 0) fail(err::ValueOutOfRange, check.belowText);
    }
    // A surrogate that cannot scale the tree's woody weights would divide by
    // zero in the computation.
    if (facts.surrogateProblem) fail(err::SpeciesNotInCatalogue, ", " + *facts.surrogateProblem);
}

}  // namespace

std::string NoPlotsText() { return "Compute: , No Plots Entered"; }
std::string NoSpeciesText() { return "Compute: , Tree Species Object Not Initilized"; }
std::string PlotWithoutTreesText(const bplot& plot) {
    return "Compute: , Plot# " + plot.PlotNum + " No Trees Entered";
}

void ValidateTree(const bplot& plot, const tree& t, const TreeSpeciesFacts& facts,
                  ComputationPrompts& prompts) {
    // An NTPA line has no tree data to check.
    if (facts.noTreesLine) return;
    try {
        CheckTreeValues(plot, t, facts, prompts);
    } catch (const KavarinError&) {
        throw;  // the checks' own texts already carry the plot and tree
    } catch (const std::exception& e) {
        RaiseError(err::AccessorFailure, TreeContext(plot, t) + ", " + e.what());
    }
}

void ValidateBoundaryUnitFactors(BoundaryUnit& unit) {
    CheckFactor(unit.CoDominantBiomassAdjust, 0, 1, " Factor - Co-Dominant Adjust out of range");
    CheckFactor(unit.DominantBiomassAdjust, 0, 1, " Factor - Dominant Adjust out of range");
    CheckFactor(unit.IntermediateBiomassAdjust, 0, 1, " Factor - Intermediate Adjust out of range");
    CheckFactor(unit.SuppressedBiomassAdjust, 0, 1, " Factor - Suppressed Adjust out of range");
    // EastWest must be exactly 0 or 1. This is a set check, not a range, so 0.5 fails.
    if (unit.EastWest != 0 && unit.EastWest != 1)
        RaiseError(err::ValueOutOfRange, " Factor - Side must be East or West");
    CheckFactor(unit.CriticalBulkDensity, 0, 1, " Factor - Critical Bulk Density out of range");
    CheckFactor(unit.Proportion1hourFuelsCrowningContribution, 0, 1,
                " Factor - 1 hour crowning proportion out of range");
    CheckFactor(unit.RunningAverageMeanWindow, 3, 29, " Factor - Running mean window out of range");
    // Example: a MinimumTopDIB of -1 sets the flag and becomes 4, which passes the 3-to-6 range. A
    // value of 2 clears the flag and then fails the range.
    unit.FoldTopsIntoBole = unit.MinimumTopDIB <= 0;
    if (unit.FoldTopsIntoBole) unit.MinimumTopDIB = 4;
    if (unit.MinimumTopDIB < 3 || unit.MinimumTopDIB > 6)
        RaiseError(err::ValueOutOfRange, " Min. Merch. Top out of range");
}

bool ValidateInputs(BoundaryUnit& unit, const TreeSpecies& species, ComputationPrompts& prompts) {
    ValidateBoundaryUnitFactors(unit);
    // Factors are checked before the catalogue and the plots, so a bad factor is reported even for
    // an area without plots.
    if (species.Count() < 1) RaiseError(err::EmptySpeciesCatalogue, NoSpeciesText());
    if (unit.Plots.Count() < 1) RaiseError(err::NoPlots, NoPlotsText());
    // One cache serves the whole pass, so each distinct code is looked up once across all plots.
    SpeciesFactsOfTrees facts(species, FindCrownEquations);
    for (const bplot& plot : unit.Plots) {
        if (plot.Trees.Count() < 1) RaiseError(err::PlotWithoutTrees, PlotWithoutTreesText(plot));
        for (const tree& t : plot.Trees) ValidateTree(plot, t, facts.Of(t.SpeciesCode), prompts);
    }
    // Failures never come back as false; they raise. True means every check passed.
    return true;
}

}  // namespace kv
