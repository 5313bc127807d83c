#include "model/Trees.h"

#include <memory>

namespace kv {

tree& Trees::Add(const std::string& TreeNumA, double DBH, const std::string& SpeciesCode,
                 int16_t Height, double CrownDia, double CrownRatio, double TreesPerAcre,
                 double TreeClass, const std::string& CrownClass, double CanopyNeedlesProportion,
                 double Canopy1HourProportion, double Canopy10HourProportion,
                 double Canopy100HourProportion, double Canopy1000HourProportion,
                 double CutProportion, double FuelBedNeedlesProportion,
                 double FuelBed1HourProportion, double FuelBed10HourProportion,
                 double FuelBed100HourProportion, double FuelBed1000HourProportion,
                 double BolesLeftProportion, double RottenProportion) {
    auto t = std::make_shared<tree>();
    t->TreeNum = TreeNumA;
    t->SpeciesCode = SpeciesCode;
    t->DBH = DBH;
    t->CrownDia = CrownDia;
    t->Height = Height;
    t->CrownRatio = CrownRatio;
    t->TreesPerAcre = TreesPerAcre;
    t->TreeClass = TreeClass;
    t->CrownClass = CrownClass;
    t->CanopyNeedlesProportion = CanopyNeedlesProportion;
    t->Canopy1HourProportion = Canopy1HourProportion;
    t->Canopy10HourProportion = Canopy10HourProportion;
    t->Canopy100HourProportion = Canopy100HourProportion;
    t->Canopy1000HourProportion = Canopy1000HourProportion;
    t->FuelBedNeedlesProportion = FuelBedNeedlesProportion;
    t->FuelBed1HourProportion = FuelBed1HourProportion;
    t->FuelBed10HourProportion = FuelBed10HourProportion;
    t->FuelBed100HourProportion = FuelBed100HourProportion;
    t->FuelBed1000HourProportion = FuelBed1000HourProportion;
    t->CutProportion = CutProportion;
    t->RottenProportion = RottenProportion;
    t->BolesLeftProportion = BolesLeftProportion;
    return list_.Add(std::move(t));
}

tree& Trees::Add(const tree& filled) { return list_.Add(std::make_shared<tree>(filled)); }

}  // namespace kv
