/*
 * Writes a computed area into the work copy in one transaction. The old Trees, Segments and Plots
 * rows are deleted, and the single BoundaryUnit row is kept or created, then updated. Each plot is
 * then inserted alone to get its row key, which its trees and layers carry into batched inserts.
 * The helpers wrap Qt's prepare and exec so any failure raises a storage error naming the SQL, and
 * SaveCalculationResults rolls back on any exception.
 */
#include "crown_run/ResultsStore.h"

#include <array>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "model/BoundaryUnit.h"
#include "project/BatchedInsert.h"
#include "project/SqliteStatement.h"
#include "project/StorageError.h"

namespace kv {

namespace {

// Never returns; every check below relies on this to stop the save at the first failure.
[[noreturn]] void StoreFailed(const QString& what, const QSqlError& error) {
    RaiseStorageError(err::DatabaseFailure,
                      QString("Unable to store the results (%1): %2").arg(what, error.text()));
}

QSqlQuery Prepared(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.prepare(sql)) StoreFailed(sql, query.lastError());
    return query;
}

void Run(QSqlQuery& query, const QString& what) {
    if (!query.exec()) StoreFailed(what, query.lastError());
}

void Exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query = Prepared(db, sql);
    // Values bind by position, so their order must match the ? marks in sql.
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    Run(query, sql);
}

// The eighteen result columns that plots and trees share, in table order;
// the plot's canopy base height stands where a tree's crown base height does.
const char* const ValueColumns =
    "WeightCrownSurfacePerAcreFoliage, WeightCrownSurfacePerAcre1Hour, "
    "WeightCrownSurfacePerAcre10Hour, WeightCrownSurfacePerAcre100Hour, "
    "WeightCrownSurfacePerAcre1000Hour, %1, BasalArea, WeightPerAcreFoliageSegment, "
    "WeightNetCrownPerAcreFoliage, WeightNetCrownPerAcre1HourSegment, WeightNetCrownPerAcre1Hour, "
    "WeightNetCrownPerAcre10Hour, WeightNetCrownPerAcre100Hour, WeightNetCrownPerAcre1000Hour, "
    "WeightBolePerAcre1000Hour, WeightTopPerAcre1000Hour, WeightTopPerAcre100Hour, "
    "WeightTopPerAcre10Hour";

using ResultValues = std::array<double, 18>;

// The values of the shared result columns, from a plot's or a tree's
// standing loads and the loads of its cut part; a plot holds both itself.
template <typename Standing, typename CutLoads>
ResultValues ValuesOf(const Standing& o, const CutLoads& cut, double baseHeight) {
    // The order must match ValueColumns. Cut loads fill the crown surface, bole and top columns,
    // standing loads fill the rest, and baseHeight goes sixth, where %1 stands.
    return {cut.WeightCrownSurfacePerAcreFoliage, cut.WeightCrownSurfacePerAcre1Hour,
            cut.WeightCrownSurfacePerAcre10Hour, cut.WeightCrownSurfacePerAcre100Hour,
            cut.WeightCrownSurfacePerAcre1000Hour, baseHeight, o.BasalArea,
            o.WeightNetPerAcreFoliageSegment, o.WeightNetCrownPerAcreFoliage,
            o.WeightNetPerAcre1HourSegment, o.WeightNetCrownPerAcre1Hour,
            o.WeightNetCrownPerAcre10Hour, o.WeightNetCrownPerAcre100Hour,
            o.WeightNetCrownPerAcre1000Hour, cut.WeightBolePerAcre1000Hour,
            cut.WeightTopPerAcre1000Hour, cut.WeightTopPerAcre100Hour, cut.WeightTopPerAcre10Hour};
}

// Marks(3) gives "?, ?, ?". A plot row needs 19: PlotNum plus the eighteen shared values.
QString Marks(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << "?";
    return marks.join(", ");
}

// The area's own row is updated in place, so the notes and every setting
// the calculation does not write stay as they are.
void SaveBoundaryUnitResults(QSqlDatabase& db, const BoundaryUnit& unit, const QString& cbhAdjustText,
                             const QString& cbdAdjustText) {
    // Only the row with the lowest ID is kept. The notes default to a single space when there is
    // no row or its Notes is null.
    QSqlQuery first = Prepared(db, "SELECT ID, Notes FROM BoundaryUnit ORDER BY ID LIMIT 1");
    Run(first, "BoundaryUnit");
    QVariant id;
    QString notes = " ";
    if (first.next()) {
        id = first.value(0);
        if (!first.value(1).isNull()) notes = first.value(1).toString();
    }
    // Releases the select so its read is not left open while the table is written below.
    first = QSqlQuery();
    if (id.isNull()) {
        Exec(db, "INSERT INTO BoundaryUnit (Notes) VALUES (?)", {notes});
        QSqlQuery added = Prepared(db, "SELECT MAX(ID) FROM BoundaryUnit");
        Run(added, "BoundaryUnit");
        // The new row is taken to be the one with the largest ID.
        added.next();
        id = added.value(0);
    }
    // Any other area rows are removed, leaving the one chosen above.
    Exec(db, "DELETE FROM BoundaryUnit WHERE ID <> ?", {id});
    // An empty name leaves the stored name as it is.
    if (!unit.Name.empty())
        Exec(db, "UPDATE BoundaryUnit SET Name = ? WHERE ID = ?", {QString::fromStdString(unit.Name), id});
    // The two FO columns are set to 0 only where null, so stored values stay. The adjustment boxes
    // are saved as their texts, not as numbers.
    Exec(db,
         "UPDATE BoundaryUnit SET DominantBiomassAdjust = ?, "
         "FOCanopyBaseHeight = COALESCE(FOCanopyBaseHeight, 0), "
         "FOCanopyBulkDensity = COALESCE(FOCanopyBulkDensity, 0), CoDominantBiomassAdjust = ?, "
         "IntermediateBiomassAdjust = ?, SuppressedBiomassAdjust = ?, CriticalBulkDensity = ?, "
         "RunningAverageMeanWindow = ?, EastWest = ?, Proportion1hourFuelsCrowningContribution = ?, "
         "cbHadjust = ?, cbdadjust = ?, Notes = ?, MinimumTopDIB = ? WHERE ID = ?",
         {unit.DominantBiomassAdjust, unit.CoDominantBiomassAdjust, unit.IntermediateBiomassAdjust,
          unit.SuppressedBiomassAdjust, unit.CriticalBulkDensity, unit.RunningAverageMeanWindow,
          static_cast<int>(unit.EastWest), unit.Proportion1hourFuelsCrowningContribution, cbhAdjustText,
          cbdAdjustText, notes, static_cast<int>(unit.MinimumTopDIB), id});
}

void SaveAll(QSqlDatabase& db, const BoundaryUnit& unit, const QString& cbhAdjustText,
             const QString& cbdAdjustText) {
    // Children are deleted before plots. All of this runs in the caller's transaction, so a later
    // failure brings them back.
    Exec(db, "DELETE FROM Trees");
    Exec(db, "DELETE FROM Segments");
    Exec(db, "DELETE FROM Plots");
    SaveBoundaryUnitResults(db, unit, cbhAdjustText, cbdAdjustText);

    // Thousands of plots, a hundred thousand trees and more layers: a plot
    // row at a time, for the key its trees and layers carry; the trees and
    // layers many rows to a statement.
    SqliteStatement plots(db,
                          QString("INSERT INTO Plots (PlotNum, %1) VALUES (%2)")
                              .arg(QString(ValueColumns).arg("CanopyBaseHeight"), Marks(19))
                              .toStdString(),
                          "store the results (Plots)");
    BatchedInsert trees(db,
                        QString("Trees (PlotID, %1)").arg(QString(ValueColumns).arg("CrownBaseHeight")).toStdString(),
                        19, "store the results (Trees)");
    BatchedInsert segments(db,
                           "Segments (PlotID, RunningMean, BulkDensityFoliage, BulkDensity1Hour, "
                           "WeightPerAcreFoliageand1Hour, BulkDensityFoliageAnd1Hour, MaxCrownBulkDensityFlag, "
                           "CriticalCrownBulkDensityFlag)",
                           8, "store the results (Segments)");

    for (const bplot& plot : unit.Plots) {
        plots.BindText(1, plot.PlotNum);
        const PlotOutput& p = plot.PlotOutput;
        // A plot passes its own output as both the standing and the cut loads.
        const ResultValues plotValues = ValuesOf(p, p, p.CanopyBaseHeight);
        for (int i = 0; i < 18; ++i) plots.Bind(2 + i, plotValues[i]);
        plots.Run();
        // The database's own key, whatever its size.
        const int64_t key = plots.LastInsertRowId();

        for (const tree& t : plot.Trees) {
            trees.Add(key);
            const TreeOutput& o = t.TreeOutput;
            // A tree's cut loads come from o.Cut(). The eighteen values follow PlotID in column
            // order, making the 19 values each row declares.
            for (double value : ValuesOf(o, o.Cut(), o.CrownBaseHeight)) trees.Add(value);
            trees.EndRow();
        }
        for (const Segment& layer : plot.PlotOutput.Segments) {
            segments.Add(key);
            segments.Add(layer.RunningMean);
            segments.Add(layer.BulkDensityFoliage());
            segments.Add(layer.BulkDensity1Hour());
            segments.Add(layer.WeightPerAcreFoliageand1Hour);
            segments.Add(layer.BulkDensityFoliageAnd1Hour);
            // Flags are stored as the integers 0 or 1.
            segments.Add(int64_t{layer.MaxCrownBulkDensityFlag ? 1 : 0});
            segments.Add(int64_t{layer.CriticalCrownBulkDensityFlag ? 1 : 0});
            segments.EndRow();
        }
    }
    // Both batches are finished only after every plot is written, still inside the transaction.
    trees.Finish();
    segments.Finish();
}

}  // namespace

void SaveCalculationResults(QSqlDatabase workCopy, const BoundaryUnit& unit, const QString& cbhAdjustText,
                            const QString& cbdAdjustText) {
    // A failure to begin raises before anything is deleted.
    if (!workCopy.transaction()) StoreFailed("begin", workCopy.lastError());
    try {
        SaveAll(workCopy, unit, cbhAdjustText, cbdAdjustText);
        if (!workCopy.commit()) StoreFailed("commit", workCopy.lastError());
    } catch (...) {
        // Rolling back restores the previous results. Its own result is not checked, and the
        // original error is rethrown.
        workCopy.rollback();
        throw;
    }
}

}  // namespace kv
