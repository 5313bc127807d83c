#pragma once
// One new row of the project's tree table EditTrees as the imports build it.
#include <array>
#include <optional>

#include <QSqlDatabase>
#include <QString>

namespace kv {

struct TreeRow {
    QString PlotID;
    double TreeNum = 0;
    double DBH = 0;
    QString SpeciesCode;
    QString SpeciesText;
    double Height = 0;
    std::optional<double> CrownDia;  // unset: the column's default stays
    double CrownRatio = 0;
    double TreesPerAcre = 0;
    double TreeClass = 0;
    QString CrownClass;
    // Foliage, 1-hour, 10-hour, 100-hour, 1000-hour.
    std::array<double, 5> Canopy{};
    double CutProportion = 0;
    std::array<double, 5> FuelBed{};
    double BolesLeftProportion = 0;
    double RottenProportion = 0;
};

void AppendTreeRow(QSqlDatabase project, const TreeRow& row);

}  // namespace kv
