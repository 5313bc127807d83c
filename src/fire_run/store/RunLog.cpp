/*
 * Writes one fire behaviour run into the run log database, as the window showed it, and provides
 * the helpers the run log dialog uses for identifiers, new log files and the last logged run.
 * LogFireBehaviorRun fills in empty identification and builds the run identifier from the prefix
 * and NextRunNumber. It then inserts, in a single transaction, one area row and, outside fire-only
 * mode, one tree row per list row. The number advances only after the commit. AreaRow and TreeRow
 * turn the shown texts into values bound by position, with "N/C" and "n/a" logged as -99.
 */
#include "fire_run/store/RunLog.h"

#include <limits>

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/ReportText.h"
#include "project/Database.h"
#include "project/FileCopy.h"
#include "project/MasterDatabases.h"
#include "project/StorageError.h"

namespace kv {

namespace {

constexpr double KgPerCubicMetrePerPoundPerCubicFoot = 16.01848281;
// Value logged for a figure the run did not compute; CrowningLoadText writes the same value as
// text for an empty box.
constexpr int NotComputed = -99;

// Only the leading number of a box counts, so units or words after it are dropped. A number too
// large for a double raises a KavarinError, and here that aborts the logging transaction.
double NumberIn(const QString& text) { return LeadingValue(text.toStdString()); }

// A box showing exactly "N/C" (any case) was not computed.
QVariant NumberOrNotComputed(const QString& text) {
    // Only the exact text matches: "N/C " with a trailing blank, or "N/C ft", falls through to
    // NumberIn and is read as a number.
    if (text.compare("N/C", Qt::CaseInsensitive) == 0) return NotComputed;
    return NumberIn(text);
}

// The first three characters are cut, so a caption "d: 10" logs "10"; any other caption is logged
// as shown.
QString FuelModelText(const QString& caption) {
    // "d: " marks a dynamic fuel model.
    return caption.startsWith("d:", Qt::CaseInsensitive) ? caption.mid(3) : caption;
}

// An empty box logs "-99" as text; otherwise the leading number is reformatted through
// FormatFixedNumber. Either way this column is bound as a string, not a number.
QString CrowningLoadText(const QString& box) {
    if (box.isEmpty()) return QStringLiteral("-99");
    return QString::fromStdString(FormatFixedNumber(NumberIn(box), 5, 2, 0));
}

// Thirty values, in the column order of AreaInsert's thirty placeholders; a change of order here
// must be made there too.
QVariantList AreaRow(const QString& runId, const FireRunShown& s) {
    // In fire-only mode, or with the base height overridden, the logged base height is the manual
    // choice in cboCBHPlay rather than txtCBHUsed, and an "N/C" there is not turned into -99.
    const bool manualBase = s.FireOnlyMode || s.OverrideCBH;
    // The density is logged twice, as shown and converted: 0.01 lb/ft3 gives 0.1601848281,
    // formatted as "0.1602" kg/m3.
    const double cbd = NumberIn(s.CBDUsed);
    QString fireSize = s.FireSizeAcres;
    // "12,345.60" becomes "12345.60", so the leading-number read gives 12345.6 instead of stopping
    // at 12.
    fireSize.remove(',');  // a size shown with thousands separators is read whole
    return {runId,
            s.AreaName,
            s.Organization,
            s.DateTaken,
            FuelModelText(s.FuelModelCaption),
            s.OverrideCBH ? 1 : 0,
            manualBase ? QVariant(NumberIn(s.ManualCBH)) : NumberOrNotComputed(s.CBHUsed),
            NumberOrNotComputed(s.CanopyCeilingHeight),
            s.BasalArea,
            NumberIn(s.CriticalBulkDensity),
            cbd,
            QString::fromStdString(FormatNumber(cbd * KgPerCubicMetrePerPoundPerCubicFoot, "###0.0###")),
            NumberIn(s.Slope),
            NumberIn(s.SurfaceRateOfSpread),
            NumberIn(s.SurfaceFlameLength),
            CrowningLoadText(s.CanopyFuelLoadingForCrowning),
            NumberOrNotComputed(s.CrownRateOfSpread),
            NumberOrNotComputed(s.FireFlameLength),
            NumberOrNotComputed(s.RateOfActiveCrowning),
            NumberOrNotComputed(s.ProbabilityOfIgnition),
            NumberOrNotComputed(s.SpotDistanceSurface),
            NumberOrNotComputed(s.SpotDistanceTrees),
            s.CrownFractionMethod,
            NumberOrNotComputed(s.CrownFractionBurned),
            NumberOrNotComputed(s.MaxRateOfSpread),
            NumberOrNotComputed(s.TorchingIndex),
            NumberOrNotComputed(s.CrowningIndex),
            s.FireType,
            NumberIn(s.Hours),
            NumberIn(fireSize)};
}

// Placeholders are bound by position in AreaRow's order; the column names are the log schema's and
// must stay as spelled.
const char* const AreaInsert =
    "INSERT INTO FBAreaResults (runID, AreaName, Organization, DateTaken, FuelModel, OverideCBHUsed, "
    "CanopyBaseHeight, CanopyCeilingHeight, BasalArea, CriticalBulkDensity, CanopyBulkDensitylbsft3, "
    "CanopyBulkDensitykgm3, Slope, SurRateOfSpread, Surflamelength, CanopyFuelLoadingForCrowning, "
    "ResultantROS, ResultantFL, RateForActiveCrowning, ProbabilityOfIgnition, "
    "SpottingDistanceFromSurfaceFire, SpottingDistanceFromTorchingTrees, CrownFractionModel, "
    "CrownFractionBurned, MaxRateOfSpread, TorchingIndex, CrowningIndex, FireType, "
    "HoursFireHasBeenGrowing, EllipticalFireSize) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

const char* const TreeInsert =
    "INSERT INTO FBTreeEffects (runID, AreaName, Organization, DateTaken, PlotID, TreeNum, DBH, "
    "SpeciesCode, SpeciesText, Height, CrownRatio, RemainingTreesPerAcre, CrownClass, "
    "CrownVolumeScorched, ProbabiltyOfMortality) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Missing trailing cells read as empty, so a short row still binds all 15 values. SpeciesCode
// comes from cell 12 through the "!@@@@" format and SpeciesText from cell 3; cells 10, 11 and 13
// on are not logged.
QVariantList TreeRow(const QString& runId, const FireRunShown& s, const QStringList& cells) {
    auto cell = [&](int index) { return index < cells.size() ? cells[index] : QString(); };
    // A scorched volume of "n/a" (any case) logs -99; any other text is stored as shown.
    const QString scorched = cell(9);
    return {runId,
            s.AreaName,
            s.Organization,
            s.DateTaken,
            cell(0),
            cell(1),
            cell(2),
            QString::fromStdString(FormatText(cell(12).toStdString(), "!@@@@")),
            cell(3),
            cell(4),
            cell(5),
            cell(6),
            cell(7),
            scorched.compare("n/a", Qt::CaseInsensitive) == 0 ? QVariant(NotComputed) : QVariant(scorched),
            cell(8)};
}

// Binds by position, so the values must come in placeholder order. The same prepared query is
// reused for each tree row, and every call rebinds every position.
void Insert(Database& db, QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) db.Fail("Logging the run", query.lastError().text());
}

}  // namespace

QString RunIdentifier(const QString& prefix, int32_t number) {
    return prefix + "-" + QString::fromStdString(FormatNumber(number, "0000"));
}

void FillEmptyIdentification(FireRunShown& shown, const QDate& today) {
    if (shown.AreaName.isEmpty()) shown.AreaName = "Untitled";
    if (shown.Organization.isEmpty()) shown.Organization = "Not Entered";
    if (shown.DateTaken.isEmpty()) shown.DateTaken = today.toString("MM/dd/yyyy");
}

void LogFireBehaviorRun(RunLogState& state, const FireRunShown& run, const QDate& today) {
    // The number after this run must exist before the run is written.
    if (state.NextRunNumber == std::numeric_limits<int32_t>::max()) RaiseError(err::Overflow, "Overflow");
    // Opened anew for each run; the run number was checked first, so an exhausted counter never
    // touches the file.
    Database db(state.RunLogFile, ConnectionRules{DatabaseKind::RunLog, false, true});
    // A copy, so filling the identification does not change the caller's texts.
    FireRunShown shown = run;
    FillEmptyIdentification(shown, today);
    // Uses the number before it advances: with NextRunNumber 7 this run logs as RUN-0007 and the
    // next one as RUN-0008.
    const QString runId = RunIdentifier(state.RunIdPrefix, state.NextRunNumber);
    // Everything up to the commit is one transaction. Any exception, a KavarinError from reading a
    // box included, rolls every row back and is rethrown, and NextRunNumber stays as it was.
    db.Begin();
    try {
        QSqlQuery area(db.Handle());
        if (!area.prepare(AreaInsert)) db.Fail("Logging the run", area.lastError().text());
        Insert(db, area, AreaRow(runId, shown));
        // Fire-only mode has no tree list to log.
        if (!shown.FireOnlyMode) {
            // Prepared once and reused for every tree row.
            QSqlQuery trees(db.Handle());
            if (!trees.prepare(TreeInsert)) db.Fail("Logging the run", trees.lastError().text());
            for (const QStringList& cells : shown.TreeEffects) Insert(db, trees, TreeRow(runId, shown, cells));
        }
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
    ++state.NextRunNumber;
}

bool CreateNewLog(const QString& programFolder, const QString& path) {
    const QString master = QDir(programFolder).filePath(MasterLogFileName);
    // Nothing is copied or replaced when the master log is not in the program folder.
    if (!QFileInfo::exists(master)) return false;
    CopyFileAtomically(master, path);
    return true;
}

QString ProposeNewLogName(const QString& logsFolder) {
    const QDir folder(logsFolder);
    // Stops at 32767; when every name up to that is taken, an empty string comes back.
    for (int n = 1; n <= 32767; ++n) {
        const QString name = QString("KavarinFBLog%1.mdb").arg(n);
        if (!QFileInfo::exists(folder.filePath(name))) return name;
    }
    return QString();
}

std::optional<QString> LastRunIdentifier(const QString& path) {
    try {
        // A file without the log's tables is refused as no log; one whose
        // tables are not as the program writes them, or that is damaged,
        // says so.
        Database db(path, ConnectionRules{DatabaseKind::RunLog, true, true});
        // The highest ID counts as the last run, so the answer follows insertion order, not the
        // runID text.
        QSqlQuery last = db.Exec("SELECT runID FROM FBAreaResults ORDER BY ID DESC LIMIT 1");
        // An empty results table is a log without runs.
        if (!last.next()) return std::nullopt;
        return last.value(0).toString();
    } catch (const KavarinError& e) {
        // Only this error is raised again with the log-file wording; every other error passes on
        // unchanged.
        if (e.Number() == err::NotAProjectFile)
            RaiseStorageError(err::NotAProjectFile, "The file selected is not a Kavarin log file");
        throw;
    }
}

}  // namespace kv
