/*
 * Records a save in the shared list file of a folder. AddToFileList builds the list's path and
 * calls Rewrite, which reads the whole old list and gives the new time to each record whose path
 * matches, keeping that record's kind. Rewrite copies every other line with a CRLF ending, appends
 * a new record when none matched, and writes everything through WriteFileAtomically. Any
 * KavarinError or std::exception along the way becomes a message for `report`.
 */
#include "project/FamilyFileList.h"

#include <QDir>
#include <QFile>

#include "common/KavarinError.h"
#include "common/RecordFile.h"
#include "project/FileCopy.h"
#include "project/OpenForReading.h"
#include "project/StorageError.h"

namespace kv {

namespace {

std::string TimeText(const QDateTime& when) {
    return when.toString("MM/dd/yyyy hh:mm:ss").toStdString();
}

// Whether the line is a record of three fields whose path is `path`; its
// kind is then in `kind`. A line that is no such record is kept as it is.
bool IsRecordOf(const std::string& line, const QString& path, std::string& kind) {
    // A parse failure is caught, so an unreadable line counts as no record and is copied back
    // verbatim.
    try {
        const Record fields = ParseRecordLine(line);
        if (fields.size() != 3) return false;
        // Field 1 holds the path and field 0 the kind. The path compares without regard to case.
        if (QString::fromStdString(FieldText(fields[1])).compare(path, Qt::CaseInsensitive) != 0)
            return false;
        kind = FieldText(fields[0]);
        return true;
    } catch (const KavarinError&) {
        return false;
    }
}

void Rewrite(const QString& listPath, const QString& path, const QString& kind, const QDateTime& when) {
    QByteArray old;
    QFile in(listPath);
    if (in.exists()) {
        QString reason;
        if (!OpenForReading(in, reason)) RaiseStorageError(err::FileFailure, QString("%1: %2").arg(listPath, reason));
        old = in.readAll();
    }
    std::string out;
    bool matched = false;
    const std::string timeText = TimeText(when);
    const std::string pathText = path.toStdString();
    if (!old.isEmpty()) {
        // Splitting on '\n', dropping the empty piece after the final newline and chopping '\r'
        // lets both LF and CRLF lists be read. Every line is written back ending in CRLF.
        QList<QByteArray> lines = old.split('\n');
        if (lines.last().isEmpty()) lines.removeLast();  // the final line end
        for (QByteArray bytes : lines) {
            if (bytes.endsWith('\r')) bytes.chop(1);
            std::string line = bytes.toStdString();
            std::string recordKind;
            // Every matching line is rewritten, so duplicate records of the path all get the new
            // time, and `matched` stops a further record being appended.
            if (IsRecordOf(line, path, recordKind)) {
                // The record keeps its place and its kind.
                out += RecordLine({recordKind, pathText, timeText});
                matched = true;
            } else {
                out += line + "\r\n";
            }
        }
    }
    // A path not found, or a missing or empty list, gives one new record with the caller's kind.
    if (!matched) out += RecordLine({kind.toStdString(), pathText, timeText});

    WriteFileAtomically(listPath, QByteArray::fromStdString(out));
}

}  // namespace

void AddToFileList(const QString& folder, const QString& path, const QString& kind,
                   const std::function<void(const QString&)>& report, const QDateTime& when) {
    try {
        Rewrite(QDir(folder).filePath(FamilyFileListName), path, kind, when);
    } catch (const KavarinError& e) {
        // The message is the fixed lead, a carriage return, then "number-description". A
        // std::exception carries number 0. Without `report`, the failure is dropped.
        if (report)
            report(QString("Problem saving to TMK list\r%1-%2")
                       .arg(e.Number())
                       .arg(QString::fromStdString(e.Description())));
    } catch (const std::exception& e) {
        if (report) report(QString("Problem saving to TMK list\r0-%1").arg(e.what()));
    }
}

}  // namespace kv
