#pragma once
// A small analysis area as a crown calculation leaves it: three plots,
// mixed species (one excluded from the canopy, one added by the user with a
// name beyond ASCII), cut trees, and results chosen so that every printed
// number can be worked out by hand.
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "reports/ReportModule.h"
#include "support/ScriptedDialogs.h"

#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "reports/ReportAreaSettings.h"

namespace kv::test {

// User text with the characters RTF gives a meaning and names beyond ASCII.
inline const QString kFixtureAreaName = "Ridge {Unit 7} \\ Süd";
inline const QString kFixtureNotes = "Thinned {2019} \\ caret ^ stays; Grüße";
inline const QString kUserSpeciesName = "Piñon \\ {Größe}";

inline std::unique_ptr<TreeSpecies> FixtureSpecies() {
    auto species = std::make_unique<TreeSpecies>();
    species->Add("XPIN", kUserSpeciesName.toStdString(), "PIPO", 31.0, "I", "XPIN", false);
    return species;
}

inline ReportAreaSettings FixtureAreaSettings() {
    ReportAreaSettings area;
    area.site = {kFixtureAreaName, "Forêt Service", " J. Doe ", " 6/1/2026 "};
    area.slopePercent = 35;
    area.canopyBulkDensityAdjustment = 1;
    area.canopyBaseHeightAdjustment = 0.9;
    area.merchantableTipInches = 4;
    area.notes = kFixtureNotes;
    return area;
}

struct FixtureTree {
    const char* number;
    const char* species;
    double dbh;
    int16_t height;
    double crownDia;
    double crownRatio;
    double tpa;
    double treeClass;
    const char* crownClass;
    double cut;
    double fuelBed[5];
    double bolesLeft;
    double rotten;
};

inline void AddFixtureTree(bplot& plot, const FixtureTree& t) {
    plot.Trees.Add(t.number, t.dbh, t.species, t.height, t.crownDia, t.crownRatio, t.tpa, t.treeClass,
                   t.crownClass, 1, 1, 0.9, 0.8, 0.5, t.cut, t.fuelBed[0], t.fuelBed[1], t.fuelBed[2],
                   t.fuelBed[3], t.fuelBed[4], t.bolesLeft, t.rotten);
}

struct FixtureLoads {
    double net[5];      // foliage, 1-hr, 10-hr, 100-hr, 1000-hr; lb/ac
    double surface[5];  // deposited crowns
    double tops[3];     // 10-hr, 100-hr, 1000-hr
    double bole;
};

template <typename Output>
void SetLoads(Output& o, const FixtureLoads& l) {
    o.WeightNetCrownPerAcreFoliage = l.net[0];
    o.WeightNetCrownPerAcre1Hour = l.net[1];
    o.WeightNetCrownPerAcre10Hour = l.net[2];
    o.WeightNetCrownPerAcre100Hour = l.net[3];
    o.WeightNetCrownPerAcre1000Hour = l.net[4];
    o.WeightCrownSurfacePerAcreFoliage = l.surface[0];
    o.WeightCrownSurfacePerAcre1Hour = l.surface[1];
    o.WeightCrownSurfacePerAcre10Hour = l.surface[2];
    o.WeightCrownSurfacePerAcre100Hour = l.surface[3];
    o.WeightCrownSurfacePerAcre1000Hour = l.surface[4];
    o.WeightTopPerAcre10Hour = l.tops[0];
    o.WeightTopPerAcre100Hour = l.tops[1];
    o.WeightTopPerAcre1000Hour = l.tops[2];
    o.WeightBolePerAcre1000Hour = l.bole;
}

inline std::unique_ptr<BoundaryUnit> FixtureArea() {
    auto unit = std::make_unique<BoundaryUnit>();
    unit->Name = kFixtureAreaName.toStdString();
    unit->EastWest = 1;
    unit->MinimumTopDIB = 4;
    unit->RunningAverageMeanWindow = 3;
    unit->RunningAveragemeanwindowCBD = 13;

    bplot& p1 = unit->Plots.Add("1");
    AddFixtureTree(p1, {"1", "PSME", 12.34, 85, 14.6, 0.45, 25.5, 2, "D", 0, {0, 0, 0, 0, 0}, 0, 0});
    AddFixtureTree(p1, {"2", "pipo ", 20.05, 60, 0, 0.3, 10, 3, "CD", 0.5, {1, 1, 0.5, 0.5, 0.25}, 0.8, 0.1});
    bplot& p2 = unit->Plots.Add("2");
    AddFixtureTree(p2, {"1", "ARME", 8, 30, 0, 0.6, 100.125, 5, "S", 1, {1, 1, 1, 1, 1}, 1, 0});
    AddFixtureTree(p2, {"2", "XPIN", 6.5, 18, 9, 0.9, 40, 4, "I", 0, {0, 0, 0, 0, 0}, 0, 0});
    bplot& p3 = unit->Plots.Add("  7 ");
    AddFixtureTree(p3, {"1", "PSME", 30, 120, 22, 0.55, 4, 1, "D", 0.25, {0.5, 0.5, 0.5, 0.5, 0.5}, 0.5, 0.2});

    PlotOutput& o1 = p1.PlotOutput;
    SetLoads(o1, {{2000, 1500, 3000, 4000, 1000}, {200, 400, 300, 500, 100}, {100, 300, 500}, 3400});
    o1.CanopyBaseHeight = 12;
    o1.CanopyCeilingHeight = 57;
    o1.CanopyBulkDensity = 0.01234;
    o1.StandHeight = 57.6;
    PlotOutput& o2 = p2.PlotOutput;
    SetLoads(o2, {{8, 8, 8, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0}, 0});
    o2.CanopyBaseHeight = -999;
    o2.CanopyCeilingHeight = 45;  // not printed: the base height decides
    o2.CanopyBulkDensity = 0.0004;
    o2.StandHeight = 24.4;
    PlotOutput& o3 = p3.PlotOutput;
    SetLoads(o3, {{4000, 1000, 500, 100, 0}, {150, 250, 50, 10, 0}, {40, 60, 20}, 980});
    o3.CanopyBaseHeight = 12.6;
    o3.CanopyCeilingHeight = 64;
    o3.CanopyBulkDensity = 0.0069;
    o3.StandHeight = 84.5;

    BoundaryUnitOutput& a = unit->BoundaryUnitOutput;
    SetLoads(a, {{2000, 1000, 1500, 2500, 500}, {100, 300, 200, 400, 1000}, {60, 140, 800}, 3000});
    a.BasalArea = 85.25;
    a.CanopyBulkDensity = 0.0069;
    a.CanopyBaseHeight = 12.6;
    a.CanopyCeilingHeight = 60.4;
    a.StandHeight = 55.5;
    a.CountPlotHeightsCalculated = 2;
    Statistics& s = a.Statistics;
    s.Mean = {3.75, 0.0069, 12.6, 1.0, 0.5, 0.75, 1.25, 0.25};  // total, CBD, CBH, then the classes
    s.StandDeviation = {3460, 0.0012, 4.2, 2000, 400, 60, 1000, 0};
    s.StandError = {2000, 0.00069, 2.97, 1155, 240, 34, 577, 0};
    s.PercentError = {26.67, 10.1449, 23.57, 57.74, 24.0, 2.27, 23.08, 0};
    return unit;
}

// A test of a report of the fixture area, with scripted dialogs, a program
// folder of its own and a printer installed.
class FixtureReportTest : public ::testing::Test {
protected:
    FixtureReportTest() { Reports().printerInstalled = [] { return true; }; }
    ScriptedDialogs dialogs;
    TemporarySettings settings;
    std::unique_ptr<BoundaryUnit> unit = FixtureArea();
    std::unique_ptr<TreeSpecies> species = FixtureSpecies();
    ReportAreaSettings area = FixtureAreaSettings();
};

}  // namespace kv::test
