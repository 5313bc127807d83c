#pragma once
// Project files made for the paths of the acceptance suite: a project of the
// master's structure holding the trees given.
#include <QDir>
#include <QFileInfo>
#include <QList>

#include "import/TreeRow.h"
#include "project/Database.h"
#include "project/MasterDatabases.h"

namespace kv::test {

// A tree of half crown ratio, tree class 1, whole canopy fractions; a cut
// tree leaves its proportion cut on the ground and half its boles.
inline TreeRow StandTree(const QString& plot, double number, const QString& species, double dbh, double height,
                         double treesPerAcre, const QString& crownClass, double cut = 0) {
    TreeRow row;
    row.PlotID = plot;
    row.TreeNum = number;
    row.DBH = dbh;
    row.SpeciesCode = species;
    row.Height = height;
    row.CrownRatio = 0.5;
    row.TreesPerAcre = treesPerAcre;
    row.CrownClass = crownClass;
    row.TreeClass = 1;
    row.Canopy = {1, 1, 1, 1, 1};
    row.CutProportion = cut;
    row.FuelBed = {cut, cut, cut, cut, cut};
    row.BolesLeftProportion = cut > 0 ? 0.5 : 0;
    return row;
}

// Creates the project file at `path` from the master and writes the trees
// into it.
inline void CreateProjectWithTrees(const QString& path, const QList<TreeRow>& trees) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    CreateDatabaseFromScript(path, MasterScript(MasterProjectFileName));
    Database db(path);
    for (const TreeRow& tree : trees) AppendTreeRow(db.Handle(), tree);
}

}  // namespace kv::test
