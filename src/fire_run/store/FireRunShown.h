#pragma once
// What the main window shows of a fire behaviour run, as the run log takes
// it: the texts of the result boxes and lists, nothing recomputed.
#include <vector>

#include <QString>
#include <QStringList>

namespace kv {

struct FireRunShown {
    // Identification boxes above the tree list (txtName, txtOrg, txtDate).
    QString AreaName;
    QString Organization;
    QString DateTaken;

    QString FuelModelCaption;       // lblModelSelected(0)
    bool OverrideCBH = false;       // optOverRideCBH selected
    bool FireOnlyMode = false;
    QString ManualCBH;              // cboCBHPlay
    QString CBHUsed;                // txtCBHUsed
    QString CanopyCeilingHeight;    // txtCanopyHeight(1)
    double BasalArea = 0;           // of the current analysis area's results, ft2/ac
    QString CriticalBulkDensity;    // txtCBD
    QString CBDUsed;                // txtCBDUsed
    QString Slope;                  // cboSlope(1)
    QString SurfaceRateOfSpread;    // txtROS
    QString SurfaceFlameLength;     // txtFlameLen(0)
    QString CanopyFuelLoadingForCrowning;  // txtAvgCrownFuel
    QString CrownRateOfSpread;      // txtCrownROS
    QString FireFlameLength;        // txtCanopyFireFlameLen
    QString RateOfActiveCrowning;   // txtRateOfActiveCrowning
    QString ProbabilityOfIgnition;  // txtProbIgnite
    QString SpotDistanceSurface;    // txtSpotDistSurf
    QString SpotDistanceTrees;      // txtSpotDistTrees
    QString CrownFractionMethod;    // cboCFBMethod
    QString CrownFractionBurned;    // txtCrownFractBurnt
    QString MaxRateOfSpread;        // txtMaxROS
    QString TorchingIndex;          // txtTorchingIndex
    QString CrowningIndex;          // txtCrowingIndex
    QString FireType;               // txtFireType
    QString Hours;                  // txtHours
    QString FireSizeAcres;          // txtAcresSE

    // The rows of the tree effects list in list order: item text, then the
    // sub-items 1 to 19 (12 is the hidden species sort column).
    std::vector<QStringList> TreeEffects;
};

}  // namespace kv
