#pragma once
// Results of one tree record: loads per acre (the weight of all the trees the
// record stands for on one acre), basal area and crown base height.
#include "model/CopyingPtr.h"
#include "model/NonNegative.h"

namespace kv {

// What cutting a tree leaves, lb/acre: the crown fuel deposited on the
// surface, the tops and the bole.
struct CutTreeLoads {
    NonNegative WeightCrownSurfacePerAcre1000Hour;
    NonNegative WeightCrownSurfacePerAcre100Hour;
    NonNegative WeightCrownSurfacePerAcre10Hour;
    NonNegative WeightCrownSurfacePerAcre1Hour;
    NonNegative WeightCrownSurfacePerAcreFoliage;
    double WeightTopPerAcre1000Hour = 0;
    double WeightTopPerAcre100Hour = 0;
    double WeightTopPerAcre10Hour = 0;
    double WeightBolePerAcre1000Hour = 0;
    double WeightCrownSurfacePerAcreBole = 0;  // never computed; kept for the result tables
};

class TreeOutput {
public:
    // Crown fuel left standing, lb/acre.
    NonNegative WeightNetCrownPerAcre1000Hour;
    NonNegative WeightNetCrownPerAcre100Hour;
    NonNegative WeightNetCrownPerAcre10Hour;
    NonNegative WeightNetCrownPerAcre1Hour;
    // Crowning share of the standing 1-hr fuel per foot of live crown.
    NonNegative WeightNetPerAcre1HourSegment;
    NonNegative WeightNetCrownPerAcreFoliage;
    // Standing foliage per foot of live crown.
    NonNegative WeightNetPerAcreFoliageSegment;
    NonNegative BasalArea;        // ft2/acre of the trees left standing
    NonNegative CrownBaseHeight;  // ft

    // The loads of the cut part. Most trees of an inventory are not cut, so
    // they are held only when one of them is not 0.
    const CutTreeLoads& Cut() const;
    void SetCut(const CutTreeLoads& loads);

private:
    CopyingPtr<CutTreeLoads> cut_;
};

}  // namespace kv
