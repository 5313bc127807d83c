#pragma once
// Small file, document and process helpers shared by the windows.
#include <QString>
#include <QStringList>

namespace kv {

// A box's text with two decimals ("####0.00"); "." stays "." so that a
// number can be typed; anything that is not a number gives an empty text.
// (The number forms are in common/ReportText.h.)
QString FormatTwoDecimals(const QString& value);

// The name after the last folder separator ("/" or "\"); the whole path
// when there is none.
QString FileNameFromPath(const QString& path);
// The folder before the last separator; empty when there is none.
QString FolderFromPath(const QString& path);

// Opens a document or web address with the desktop's default program.
// False when the desktop could not open it.
bool ShellOpenDocument(const QString& fileOrAddress);

// Outcome of running an outside program.
struct RunOutcome {
    bool started = false;
    int exitCode = 0;
    QString error;  // why it could not start
};

// Starts `program` with `arguments` (no shell) in the current folder and
// waits for it to end.
RunOutcome RunAndWait(const QString& program, const QStringList& arguments);

}  // namespace kv
