#pragma once
// The analysis area's settings as the project keeps them in its BoundaryUnit
// row and the main window shows them: who and what the area is (the panel of
// the "Analysis Area and Plots" tab), the crown factors (the "Assumptions"
// tab), and the canopy values of fire-only mode.
#include <QString>
#include <QStringList>

namespace kv {

// The species equation sets: the list position is the side stored.
enum class EquationSet { Intermountain = 0, NorthwestPacificCoast = 1 };

struct AnalysisAreaIdentity {
    QString name = "Untitled";
    QString organization;
    QString takenBy;
    QString dateTaken;         // as typed; "mm/dd/yyyy" when taken from the calendar
    double slopePercent = 0;   // the area's average slope
    EquationSet equationSet = EquationSet::Intermountain;
};

// The assumptions of the crown calculation. The member defaults are what
// "Reset Factors to Defaults" puts back (the two canopy adjustment factors,
// which Reset leaves alone, start at 1).
struct CrownFactors {
    double cbdAdjust = 1;  // canopy bulk density adjustment (fire calculations only)
    double cbhAdjust = 1;  // canopy base height adjustment (fire calculations only)
    double coDominantAdjust = 0.8;
    double intermediateAdjust = 0.6;
    double suppressedAdjust = 0.4;
    double criticalBulkDensity = 0.00069;  // lb/ft3
    double crownProportion = 0.5;          // share of the 1-hr crown fuel that carries a crown fire
    int runningMean = 3;                   // window of the canopy base and ceiling heights, ft
    int runningMeanCBD = 13;               // window of the canopy bulk density, ft
    int activity = 0;                      // position in ActivityNames(); -1 none chosen
    int predominantSpecies = 0;            // position in PredominantSpeciesNames(); -1 none chosen
    int minimumTopDIB = 0;                 // merchantable tip diameter, in.: 0, 4, 5 or 6
};

// What the BoundaryUnit row keeps of fire-only mode: the canopy values typed
// by hand (list positions of the base and ceiling height lists and the bulk
// density); outside fire-only mode the override base height of the crown
// fire panel, in ft.
struct StoredFireOnlyCanopy {
    bool fireOnly = false;
    double baseHeight = 0;
    double bulkDensity = 0;
    double ceilingHeight = 0;
};

struct AreaSettings {
    AnalysisAreaIdentity identity;
    CrownFactors factors;
    StoredFireOnlyCanopy canopy;
};

// The entries of the fixed lists of the crown factors page, in list order.
const QStringList& ActivityNames();
const QStringList& PredominantSpeciesNames();
const QStringList& EquationSetNames();  // "Intermountain", "Northwest Pacific Coast"
// Merchantable tip diameters offered, in.
const QList<int>& TipDiameters();
// The running-mean windows offered: 3, 5, ..., 29 ft.
constexpr int kFirstWindow = 3, kLastWindow = 29;

// An adjustment factor as its list shows it: "0.000" for the list's steps of
// 0.1, the shortest decimal text for any other typed value.
QString AdjustmentText(double factor);

}  // namespace kv
