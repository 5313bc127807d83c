#pragma once
// A tree of a test stand as the tree table keeps it: half its height in
// crown, whole crowns, tree class 1; a cut share leaves that share of each
// crown on the ground and half the boles.
#include <QString>

#include "import/TreeRow.h"

namespace kv::test {

inline TreeRow StandTree(const QString& plot, double number, const QString& species, double dbh, double height,
                         double tpa, const QString& crownClass, double cut = 0) {
    TreeRow row;
    row.PlotID = plot;
    row.TreeNum = number;
    row.DBH = dbh;
    row.SpeciesCode = species;
    row.Height = height;
    row.CrownRatio = 0.5;
    row.TreesPerAcre = tpa;
    row.CrownClass = crownClass;
    row.TreeClass = 1;
    row.Canopy = {1, 1, 1, 1, 1};
    if (cut > 0) {
        row.CutProportion = cut;
        row.FuelBed = {cut, cut, cut, cut, cut};
        row.BolesLeftProportion = 0.5;
    }
    return row;
}

}  // namespace kv::test
