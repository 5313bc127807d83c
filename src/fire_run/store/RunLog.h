#pragma once
// The fire behaviour run log: a database of runs outside the project, made
// as a copy of the master log and only ever appended to.
#include <cstdint>
#include <optional>

#include <QDate>
#include <QString>

#include "fire_run/store/FireRunShown.h"

namespace kv {

struct RunLogState {
    bool FireRunLogOpen = false;
    QString RunLogFile = QStringLiteral("Logging Off");
    QString RunIdPrefix = QStringLiteral("RUN");
    int32_t NextRunNumber = 0;
};

// Prefix, "-" and the number with at least four digits: RUN-0007, RUN-10000.
QString RunIdentifier(const QString& prefix, int32_t number);

// Fills the empty identification texts ("Untitled", "Not Entered", today as
// MM/DD/YYYY). Only an empty text is empty: blanks stay.
void FillEmptyIdentification(FireRunShown& shown, const QDate& today);

// Appends the run to the log named by state.RunLogFile: one FBAreaResults
// row and, unless in fire-only mode, one FBTreeEffects row per tree effects
// row, all in one transaction. The rows name an area left without name,
// organization or date by the stand-ins of FillEmptyIdentification; they
// are the log's own and never become the inventory's.
// NextRunNumber advances only when everything is written; on failure
// nothing is written and a KavarinError names the log file.
void LogFireBehaviorRun(RunLogState& state, const FireRunShown& shown,
                        const QDate& today = QDate::currentDate());

// A new log at `path` as a copy of the master log of `programFolder`
// (replacing an existing file, which the user agreed to). False when the
// master is missing.
bool CreateNewLog(const QString& programFolder, const QString& path);

// KavarinFBLogN.mdb, the smallest N from 1 whose file is not in `logsFolder`.
QString ProposeNewLogName(const QString& logsFolder);

// The runID of the last run of an existing log, none for a log without runs.
// Raises with "The file selected is not a Kavarin log file" when the file is
// no database or lacks the log's tables; a log that is damaged, or whose
// schema is not the program's, is refused saying so.
std::optional<QString> LastRunIdentifier(const QString& path);

}  // namespace kv
