#pragma once
// The crown factors page as the crown calculation reads it: the texts of its
// boxes and lists, and the side chosen.
#include <QString>

namespace kv {

struct AreaAssumptions {
    QString Name;                   // txtName
    int EastWestIndex = 0;          // cboEastWest: 0 "Intermountain", 1 "Northwest Pacific Coast"
    QString MinimumTopDIB = "4";    // cboTip
    QString CoDominantAdjust = "0.8";    // cboBioAdjust(1)
    QString IntermediateAdjust = "0.6";  // cboBioAdjust(2)
    QString SuppressedAdjust = "0.4";    // cboBioAdjust(3)
    QString CriticalBulkDensity = "0.00069";  // txtCBD, lb/ft3
    QString CrownProportion = "0.5";  // cboCrownProp
    QString RunningMean = "3";        // cboRunMean
    QString RunningMeanCBD = "13";    // cboRunMeanCBD
};

}  // namespace kv
