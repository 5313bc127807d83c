/*
 * Adds one TreeRow to EditTrees with a single bound INSERT, the values listed in the same order as
 * the column names.
 */
#include "import/TreeRow.h"

#include "import/BoundSql.h"

namespace kv {

void AppendTreeRow(QSqlDatabase project, const TreeRow& row) {
    // The value list must follow the column text exactly: these ten, then five canopy values, the
    // cut proportion, five fuel bed values and the two remaining proportions.
    QVariantList values{row.PlotID, row.TreeNum, row.DBH, row.SpeciesCode, row.SpeciesText,
                        row.Height, row.CrownRatio, row.TreesPerAcre, row.TreeClass, row.CrownClass};
    for (double value : row.Canopy) values << value;
    values << row.CutProportion;
    for (double value : row.FuelBed) values << value;
    values << row.BolesLeftProportion << row.RottenProportion;
    QString columns =
        "PlotID, TreeNum, DBH, SpeciesCode, SpeciesText, Height, CrownRatio, TreesPerAcre, TreeClass, "
        "CrownClass, CanopyNeedlesProportion, Canopy1HourProportion, Canopy10HourProportion, "
        "Canopy100HourProportion, Canopy1000HourProportion, CutProportion, FuelBedNeedlesProportion, "
        "FuelBed1HourProportion, FuelBed10HourProportion, FuelBed100HourProportion, "
        "FuelBed1000HourProportion, BolesLeftProportion, RottenProportion";
    // CrownDia goes last in both lists, and only when it is set, so an unset value leaves the
    // column's default in force.
    if (row.CrownDia) {
        columns += ", CrownDia";
        values << *row.CrownDia;
    }
    // One mark per value: 23 without a crown diameter and 24 with one.
    QString marks = "?";
    for (qsizetype i = 1; i < values.size(); ++i) marks += ", ?";
    RunBound(project, QString("INSERT INTO EditTrees (%1) VALUES (%2)").arg(columns, marks), values);
}

}  // namespace kv
