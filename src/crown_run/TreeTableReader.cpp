#include "crown_run/TreeTableReader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/TextCase.h"
#include "model/BoundaryUnit.h"
#include "model/TreeSpecies.h"
#include "project/SqliteStatement.h"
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

// One cell of the row the tree table's statement stands on, read as Qt's
// SQLite driver gives a value: none, a 64-bit integer, a double, a text or
// bytes. Numbers and empty cells, nearly all of a table, are read directly;
// a text or bytes in a number column is read the driver's way.
class Cell {
public:
    using Kind = SqliteStatement::Kind;
    Cell(const SqliteStatement& row, int column) : row_(row), column_(column) {}
    Kind kind() const { return row_.KindOf(column_); }
    bool IsNull() const { return kind() == Kind::Null; }
    int64_t Integer() const { return row_.Integer(column_); }
    double Real() const { return row_.Real(column_); }
    std::string_view Text() const { return row_.Text(column_); }
    QVariant Variant() const {
        switch (kind()) {
        case Kind::Integer: return QVariant(static_cast<qlonglong>(Integer()));
        case Kind::Real: return QVariant(Real());
        case Kind::Text: return QVariant(QString::fromUtf8(Text().data(), static_cast<qsizetype>(Text().size())));
        case Kind::Blob: return QVariant(QByteArray(Text().data(), static_cast<qsizetype>(Text().size())));
        case Kind::Null: break;
        }
        return QVariant(QMetaType::fromType<QString>());
    }

private:
    const SqliteStatement& row_;
    int column_;
};

// An empty cell: null, or a text of blanks only.
bool IsEmpty(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

bool IsEmpty(const Cell& cell) {
    switch (cell.kind()) {
    case Cell::Kind::Null: return true;
    case Cell::Kind::Integer:
    case Cell::Kind::Real: return false;
    default: return IsEmpty(cell.Variant());
    }
}

std::optional<double> NumberOf(const QVariant& value) {
    if (IsEmpty(value)) return std::nullopt;
    if (value.typeId() == QMetaType::QString) return TryStrictValue(value.toString().toStdString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

std::optional<double> NumberOf(const Cell& cell) {
    switch (cell.kind()) {
    case Cell::Kind::Null: return std::nullopt;
    case Cell::Kind::Integer: return static_cast<double>(cell.Integer());
    case Cell::Kind::Real: return cell.Real();
    default: return NumberOf(cell.Variant());
    }
}

// The cell's text, as the driver's value converts to one.
std::string TextOf(const Cell& cell) {
    switch (cell.kind()) {
    case Cell::Kind::Null: return std::string();
    case Cell::Kind::Integer: return std::to_string(cell.Integer());
    case Cell::Kind::Text: return std::string(cell.Text());
    default: return cell.Variant().toString().toStdString();
    }
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The cell's text without white space at either end (a text of ASCII only
// directly, any other the driver's way).
std::string TrimmedTextOf(const Cell& cell) {
    if (cell.kind() == Cell::Kind::Text) {
        std::string_view text = cell.Text();
        if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
            while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
            return std::string(text);
        }
    }
    return cell.Variant().toString().trimmed().toStdString();
}

// A cell the repair below sets to 0: none, or a text of spaces only (SQL's
// TRIM takes only spaces away).
bool Repairable(const Cell& cell) {
    if (cell.IsNull()) return true;
    if (cell.kind() != Cell::Kind::Text && cell.kind() != Cell::Kind::Blob) return false;
    return TrimmedView(cell.Text()).empty();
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
constexpr std::array<Column, 6> kRepairedColumns = {DBH, Cut, BolesLeft, Rotten, CrownDia, TreeClass};

void RepairEmptyCells(QSqlDatabase& db) {
    for (Column column : kRepairedColumns) {
        QSqlQuery repair(db);
        if (!repair.exec(QString("UPDATE EditTrees SET %1 = 0 WHERE %1 IS NULL OR TRIM(%1) = ''").arg(ColumnNames[column])))
            RaiseStorageError(err::DatabaseFailure,
                              QString("Unable to update the tree table (%1): %2")
                                  .arg(ColumnNames[column], repair.lastError().text()));
    }
}

// The row the statement stands on, its cells read as the table holds them
// once repaired: an empty cell of a repaired column reads 0.
class TableRow {
public:
    explicit TableRow(const SqliteStatement& statement) : statement_(statement) {}
    // Called for each row the statement gives, before it is read.
    void Next() {
        for (Column column : kRepairedColumns) repairs_ = repairs_ || Repairable(At(column));
    }
    Cell At(Column column) const { return Cell(statement_, column); }
    // The number of a cell into `number`; false when the cell holds none.
    // Numbers, nearly every cell of a table, are read at once.
    bool Number(Column column, double& number) const {
        switch (statement_.KindOf(column)) {
        case Cell::Kind::Real: number = statement_.Real(column); return true;
        case Cell::Kind::Integer: number = static_cast<double>(statement_.Integer(column)); return true;
        default: return OtherNumber(column, number);
        }
    }
    // Whether a cell of the rows read so far wants the repair.
    bool Repairs() const { return repairs_; }

private:
    bool OtherNumber(Column column, double& number) const {
        const Cell cell = At(column);
        const std::optional<double> value = Repaired(column) && Repairable(cell) ? 0.0 : NumberOf(cell);
        if (value) number = *value;
        return value.has_value();
    }
    static bool Repaired(Column column) {
        return std::find(kRepairedColumns.begin(), kRepairedColumns.end(), column) != kRepairedColumns.end();
    }

    const SqliteStatement& statement_;
    bool repairs_ = false;
};

// The tree of one row, or why there is none.
struct RowTree {
    std::optional<tree> made;
    TreeShares shares;
    QString reason;
};

RowTree TreeOfRow(const TableRow& row) {
    RowTree result;
    tree& t = result.made.emplace();
    t.TreeNum = TextOf(row.At(TreeNum));
    t.SpeciesCode = TextOf(row.At(SpeciesCode));
    t.CrownClass = TextOf(row.At(CrownClass));
    TreeShares& shares = result.shares;
    struct Target { Column column; double* member; };
    const std::array<Target, 18> numbers = {{
        {DBH, &t.DBH}, {CrownDia, &t.CrownDia}, {CrownRatio, &t.CrownRatio},
        {TreesPerAcre, &t.TreesPerAcre}, {TreeClass, &shares.TreeClass},
        {CanopyNeedles, &shares.CanopyNeedlesProportion}, {Canopy1Hour, &shares.Canopy1HourProportion},
        {Canopy10Hour, &shares.Canopy10HourProportion}, {Canopy100Hour, &shares.Canopy100HourProportion},
        {Canopy1000Hour, &shares.Canopy1000HourProportion}, {Cut, &shares.CutProportion},
        {FuelBedNeedles, &shares.FuelBedNeedlesProportion}, {FuelBed1Hour, &shares.FuelBed1HourProportion},
        {FuelBed10Hour, &shares.FuelBed10HourProportion}, {FuelBed100Hour, &shares.FuelBed100HourProportion},
        {FuelBed1000Hour, &shares.FuelBed1000HourProportion}, {BolesLeft, &shares.BolesLeftProportion},
        {Rotten, &shares.RottenProportion}}};
    for (const Target& target : numbers) {
        if (!row.Number(target.column, *target.member)) {
            const char* what = IsEmpty(row.At(target.column)) ? "is empty" : "is not a number";
            return {std::nullopt, {}, QString("%1 %2").arg(ColumnNames[target.column], what)};
        }
    }
    double height = 0;
    if (!row.Number(Height, height))
        return {std::nullopt, {}, IsEmpty(row.At(Height)) ? "Height is empty" : "Height is not a number"};
    try {
        t.Height = ToInt16(height);
    } catch (const KavarinError&) {
        return {std::nullopt, {}, "Height is out of range"};
    }
    return result;
}

// Whether the species of a code (trimmed) is left out of the spotting sums;
// each code is looked up once.
class ExcludedSpecies {
public:
    explicit ExcludedSpecies(const TreeSpecies& species) : species_(species) {}
    bool Of(const std::string& code) {
        auto found = excluded_.find(code);
        if (found == excluded_.end()) {
            const Species* entry = species_.Item(code);
            found = excluded_.emplace(code, entry && entry->exclude).first;
        }
        return found->second;
    }

private:
    const TreeSpecies& species_;
    std::unordered_map<std::string, bool> excluded_;
};

// Builds the plots and trees of the table's rows in the order of plot and
// tree; true when a cell wants the repair.
bool ReadRows(QSqlDatabase& workCopy, const TreeSpecies& species, BoundaryUnit& unit, HeightCap cap,
              TreeTableReading& reading) {
    std::string select = "SELECT ";
    for (const char* name : ColumnNames) select += std::string(name) + (name == ColumnNames.back() ? "" : ", ");
    select += " FROM EditTrees ORDER BY PlotId, TreeNum";
    SqliteStatement statement(workCopy, select, "read the tree table");
    TableRow row(statement);
    ExcludedSpecies excluded(species);
    int32_t plotCounter = 0;
    std::string currentPlot;
    bplot* plot = nullptr;
    while (statement.Step()) {
        row.Next();
        if (!row.At(PlotID).IsNull()) {
            const std::string plotId = TrimmedTextOf(row.At(PlotID));
            if (plotId != currentPlot) {
                if (plotCounter == 32767) RaiseError(err::Overflow, "Overflow");
                ++plotCounter;
                currentPlot = plotId;
                plot = &unit.Plots.Add(plotId, plotId);
            }
        }

        auto skip = [&](const QString& reason) {
            reading.Skipped.push_back({row.At(RowId).Integer(), row.At(PlotID).Variant().toString(),
                                       row.At(TreeNum).Variant().toString(), reason});
        };
        if (!plot) {
            skip("the row belongs to no plot");
        } else {
            RowTree made = TreeOfRow(row);
            if (!made.made) {
                skip(made.reason);
            } else {
                tree& added = plot->Trees.Add(*made.made, made.shares);
                if (cap == HeightCap::At200Feet && added.Height > 200) added.Height = 200;
            }
        }

        // Spotting sums: every row of a species not excluded, with or
        // without a plot.
        double tpa = 0;
        double dbh = 0;
        if (row.Number(TreesPerAcre, tpa) && row.Number(DBH, dbh) &&
            !excluded.Of(TrimmedTextOf(row.At(SpeciesCode)))) {
            reading.DbhSum += dbh * tpa;
            reading.TpaSum += tpa;
        }
    }
    return row.Repairs();
}

}  // namespace

TreeTableReading ReadAnalysisArea(QSqlDatabase workCopy, const AreaAssumptions& assumptions,
                                  const TreeSpecies& species, BoundaryUnit& unit, HeightCap cap) {
    unit = BoundaryUnit();
    SetAssumptions(unit, assumptions);

    // The table is repaired as if before the reading: when the reading
    // stops at a row, whatever the rows after it hold; a failing repair is
    // the failure told, with nothing read.
    auto repair = [&] {
        try {
            RepairEmptyCells(workCopy);
        } catch (const KavarinError&) {
            unit = BoundaryUnit();
            SetAssumptions(unit, assumptions);
            throw;
        }
    };
    TreeTableReading reading;
    bool repairs = false;
    try {
        repairs = ReadRows(workCopy, species, unit, cap, reading);
    } catch (const KavarinError&) {
        repair();
        throw;
    }
    if (repairs) repair();
    return reading;
}

}  // namespace kv

