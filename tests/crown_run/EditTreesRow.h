/*
 * Inserts one EditTrees row built from fixed defaults merged with the caller's overrides. The
 * defaults are a 10-in PSME tree 60 ft tall at the given trees per acre. Every canopy proportion
 * is 1, and every fuelbed, cut, bole and rot proportion is 0.
 */
#pragma once
// Writes one complete row of the tree table for a test; `changes` overrides
// columns (a null QVariant empties one).
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "project/Database.h"

namespace kv::test {

inline void InsertTreeRow(Database& db, const QString& plot, int treeNum, double treesPerAcre,
                          const QVariantMap& changes = {}) {
    QVariantMap row{{"PlotID", plot}, {"TreeNum", treeNum}, {"DBH", 10.0}, {"SpeciesCode", "PSME"},
                    {"Height", 60.0}, {"CrownDia", 8.0}, {"CrownRatio", 0.5}, {"TreesPerAcre", treesPerAcre},
                    {"TreeClass", 1}, {"CrownClass", "D"}, {"CanopyNeedlesProportion", 1.0},
                    {"Canopy1HourProportion", 1.0}, {"Canopy10HourProportion", 1.0},
                    {"Canopy100HourProportion", 1.0}, {"Canopy1000HourProportion", 1.0},
                    {"CutProportion", 0.0}, {"FuelBedNeedlesProportion", 0.0},
                    {"FuelBed1HourProportion", 0.0}, {"FuelBed10HourProportion", 0.0},
                    {"FuelBed100HourProportion", 0.0}, {"FuelBed1000HourProportion", 0.0},
                    {"BolesLeftProportion", 0.0}, {"RottenProportion", 0.0}};
    // An override key that is not among the defaults adds a new column instead of replacing one.
    for (auto it = changes.begin(); it != changes.end(); ++it) row[it.key()] = it.value();
    QStringList marks;
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        marks << "?";
        values << it.value();
    }
    // QVariantMap keeps its keys sorted, so keys() yields the columns in the same order the loop
    // above bound their values.
    db.Exec(QString("INSERT INTO EditTrees (%1) VALUES (%2)").arg(row.keys().join(", "), marks.join(", ")), values);
}

}  // namespace kv::test
