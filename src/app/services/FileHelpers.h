#pragma once
// Small file, document and process helpers shared by the windows.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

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

// True when the current folder lies on a CD or DVD.
bool CurrentDriveIsCDROM();

// Opens a document or web address with the desktop's default program.
// False when the desktop could not open it.
bool ShellOpenDocument(const QString& fileOrAddress);

// Yes without asking when no file of that name exists; otherwise asks
// "<path> exists. Do you wish to replace it?".
bool ConfirmReplaceReportFile(QWidget* parent, const QString& path);

// What the report preview can write.
struct ReportWriters {
    // Writes the current report as PDF to the given path; throws on failure.
    std::function<void(const QString& path)> writePdf;
    // The RTF copy of the current report (tmp_TMK3.rtf in the program folder
    // unless given).
    QString rtfCopyPath;
};

enum class ReportFormat { Rtf, Pdf };
// RTF when the chosen filter names *.rtf, else when the file's extension is
// .rtf in any case; PDF otherwise.
ReportFormat ReportFormatFor(const QString& path, const QString& selectedFilter);

// Saves the previewed report to `path` after asking before replacing a file.
// The new file is written in full before it takes the old one's place, so a
// failure leaves the old report as it was; failures throw KavarinError.
// Returns false when the user declined to replace the file.
bool SaveReportFile(QWidget* parent, const QString& path, const QString& selectedFilter,
                    const ReportWriters& writers);

// Outcome of running an outside program.
struct RunOutcome {
    bool started = false;
    int exitCode = 0;
    QString error;  // why it could not start
};

// Starts `program` with `arguments` (no shell) in the current folder and
// waits for it to end.
RunOutcome RunAndWait(const QString& program, const QStringList& arguments);

// The program that maintains the user's fuel model sets: Quorlin3 or
// Quorlin3.exe in the program folder, then on the PATH; empty when none.
QString FindFuelModelProgram();

// Writes an embedded resource (a Qt resource path such as ":/x/y") to
// `path`, replacing the file only once it is written. 0, or the number of the
// failure.
int ExtractResourceToFile(const QString& resourcePath, const QString& path);

}  // namespace kv
