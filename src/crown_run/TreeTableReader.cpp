#include "crown_run/TreeTableReader.h"

#include <array>
#include <optional>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// The columns in the order the tree is built from them.
enum Column {
    PlotID, TreeNum, DBH, SpeciesCode, Height, CrownDia, CrownRatio, TreesPerAcre, TreeClass,
    CrownClass, CanopyNeedles, Canopy1Hour, Canopy10Hour, Canopy100Hour, Canopy1000Hour, Cut,
    FuelBedNeedles, FuelBed1Hour, FuelBed10Hour, FuelBed100Hour, FuelBed1000Hour, BolesLeft,
    Rotten, RowId, ColumnCount
};

const std::array<const char*, ColumnCount> ColumnNames = {
    "PlotID", "TreeNum", "DBH", "SpeciesCode", "Height", "CrownDia", "CrownRatio", "TreesPerAcre",
    "TreeClass", "CrownClass", "CanopyNeedlesProportion", "Canopy1HourProportion",
    "Canopy10HourProportion", "Canopy100HourProportion", "Canopy1000HourProportion", "CutProportion",
    "FuelBedNeedlesProportion", "FuelBed1HourProportion", "FuelBed10HourProportion",
    "FuelBed100HourProportion", "FuelBed1000HourProportion", "BolesLeftProportion",
    "RottenProportion", "ID"};

// An empty cell: null, or a text of blanks only.
bool IsEmpty(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

std::optional<double> NumberOf(const QVariant& value) {
    if (IsEmpty(value)) return std::nullopt;
    if (value.typeId() == QMetaType::QString) return TryStrictValue(value.toString().toStdString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}


void SetAssumptions(BoundaryUnit& unit, const AreaAssumptions& a) {
    unit.Name = a.Name;
    unit.EastWest = a.EastWest;
    unit.MinimumTopDIB = a.MinimumTopDIB;
    unit.DominantBiomassAdjust = 1;
    unit.CoDominantBiomassAdjust = a.CoDominantAdjust;
    unit.IntermediateBiomassAdjust = a.IntermediateAdjust;
    unit.SuppressedBiomassAdjust = a.SuppressedAdjust;
    unit.CriticalBulkDensity = a.CriticalBulkDensity;
    unit.Proportion1hourFuelsCrowningContribution = a.CrownProportion;
    unit.RunningAverageMeanWindow = a.RunningMean;
    unit.RunningAveragemeanwindowCBD = a.RunningMeanCBD;
}

// Empty cells of these columns become 0 in the table, as every crown
// calculation has always left them.
void RepairEmptyCells(QSqlDatabase& db) {
    for (const char* column : {"DBH", "CutProportion", "BolesLeftProportion", "RottenProportion",
                               "CrownDia", "TreeClass"}) {
        QSqlQuery repair(db);
        if (!repair.exec(QString("UPDATE EditTrees SET %1 = 0 WHERE %1 IS NULL OR TRIM(%1) = ''").arg(column)))
            RaiseStorageError(err::DatabaseFailure,
                              QString("Unable to update the tree table (%1): %2")
                                  .arg(column, repair.lastError().text()));
    }
}

// The tree of one row, or why there is none.
struct RowTree {
    std::optional<tree> made;
    QString reason;
};

RowTree TreeOfRow(const std::array<QVariant, ColumnCount>& v) {
    tree t;
    t.TreeNum = v[TreeNum].toString().toStdString();
    t.SpeciesCode = v[SpeciesCode].isNull() ? std::string() : v[SpeciesCode].toString().toStdString();
    t.CrownClass = v[CrownClass].isNull() ? std::string() : v[CrownClass].toString().toStdString();
    TreeShares shares;
    struct Target { Column column; double* member; };
    const std::array<Target, 20> numbers = {{
        {DBH, &t.DBH}, {CrownDia, &t.CrownDia}, {CrownRatio, &t.CrownRatio},
        {TreesPerAcre, &t.TreesPerAcre}, {TreeClass, &shares.TreeClass},
        {CanopyNeedles, &shares.CanopyNeedlesProportion}, {Canopy1Hour, &shares.Canopy1HourProportion},
        {Canopy10Hour, &shares.Canopy10HourProportion}, {Canopy100Hour, &shares.Canopy100HourProportion},
        {Canopy1000Hour, &shares.Canopy1000HourProportion}, {Cut, &shares.CutProportion},
        {FuelBedNeedles, &shares.FuelBedNeedlesProportion}, {FuelBed1Hour, &shares.FuelBed1HourProportion},
        {FuelBed10Hour, &shares.FuelBed10HourProportion}, {FuelBed100Hour, &shares.FuelBed100HourProportion},
        {FuelBed1000Hour, &shares.FuelBed1000HourProportion}, {BolesLeft, &shares.BolesLeftProportion},
        {Rotten, &shares.RottenProportion}, {Height, nullptr}, {TreeNum, nullptr}}};
    for (const Target& target : numbers) {
        if (!target.member) continue;
        const auto number = NumberOf(v[target.column]);
        if (!number) {
            const char* what = IsEmpty(v[target.column]) ? "is empty" : "is not a number";
            return {std::nullopt, QString("%1 %2").arg(ColumnNames[target.column], what)};
        }
        *target.member = *number;
    }
    const auto height = NumberOf(v[Height]);
    if (!height)
        return {std::nullopt, IsEmpty(v[Height]) ? "Height is empty" : "Height is not a number"};
    try {
        t.Height = ToInt16(*height);
    } catch (const KavarinError&) {
        return {std::nullopt, "Height is out of range"};
    }
    t.SetShares(shares);
    return {t, QString()};
}

}  // namespace

TreeTableReading ReadAnalysisArea(QSqlDatabase workCopy, const AreaAssumptions& assumptions,
                                  const TreeSpecies& species, BoundaryUnit& unit, HeightCap cap) {
    unit = BoundaryUnit();
    SetAssumptions(unit, assumptions);
    RepairEmptyCells(workCopy);

    QStringList names;
    for (const char* name : ColumnNames) names << name;
    QSqlQuery rows(workCopy);
    rows.setForwardOnly(true);
    if (!rows.exec("SELECT " + names.join(", ") + " FROM EditTrees ORDER BY PlotId, TreeNum"))
        RaiseStorageError(err::DatabaseFailure,
                          QString("Unable to read the tree table: %1").arg(rows.lastError().text()));

    TreeTableReading reading;
    int32_t plotCounter = 0;
    QString currentPlot;
    std::array<QVariant, ColumnCount> v;
    while (rows.next()) {
        for (int i = 0; i < ColumnCount; ++i) v[i] = rows.value(i);

        if (!v[PlotID].isNull()) {
            const QString plotId = v[PlotID].toString().trimmed();
            if (plotId != currentPlot) {
                if (plotCounter == 32767) RaiseError(err::Overflow, "Overflow");
                ++plotCounter;
                currentPlot = plotId;
                unit.Plots.Add(plotId.toStdString(), plotId.toStdString());
            }
        }

        auto skip = [&](const QString& reason) {
            reading.Skipped.push_back({v[RowId].toLongLong(), v[PlotID].toString(), v[TreeNum].toString(), reason});
        };
        if (plotCounter == 0) {
            skip("the row belongs to no plot");
        } else {
            RowTree made = TreeOfRow(v);
            if (!made.made) {
                skip(made.reason);
            } else {
                try {
                    tree& added = unit.Plots.Item(plotCounter).Trees.Add(*made.made);
                    if (cap == HeightCap::At200Feet && added.Height > 200) added.Height = 200;
                } catch (const KavarinError& e) {
                    skip(QString::fromStdString(e.Description()));
                }
            }
        }

        // Spotting sums: every row of a species not excluded, with or
        // without a plot.
        const auto tpa = NumberOf(v[TreesPerAcre]);
        const auto dbh = NumberOf(v[DBH]);
        if (tpa && dbh) {
            const Species* found = species.Item(v[SpeciesCode].toString().trimmed().toStdString());
            if (!found || !found->exclude) {
                reading.DbhSum += *dbh * *tpa;
                reading.TpaSum += *tpa;
            }
        }
    }
    return reading;
}

}  // namespace kv
