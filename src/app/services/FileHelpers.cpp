/*
 * Splits paths on either separator, saves the previewed report, runs and finds outside programs,
 * and copies embedded resources to disk. Saving a report picks RTF or PDF from the chosen filter
 * first and the file's extension second. It then writes the new content in full before it takes
 * the target's name, so a failed save leaves the old file as it was. The save and copy helpers
 * raise a KavarinError on failure, while ExtractResourceToFile returns a number instead.
 */
#include "app/services/FileHelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>

#include "app/services/ProgramFolder.h"
#include "app/services/UserDialogs.h"
#include "common/Format.h"
#include "common/ReportText.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {
namespace {

int LastSeparator(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so the result is -1 only when neither kind
    // occurs; for "a/b\c.txt" the backslash at 3 wins over the slash at 1.
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

// Copies `source` over `target` through a temporary file in the target's folder.
void ReplaceWithCopy(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        RaiseError(53, QString("Cannot read %1: %2").arg(source, in.errorString()).toStdString());
    // QSaveFile writes to a temporary file and renames it over the target only on commit(), so a
    // failed write or commit leaves the target unchanged; the whole source is read into memory
    // first.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        RaiseError(75, QString("Cannot write %1: %2").arg(target, out.errorString()).toStdString());
}

}  // namespace

QString FormatTwoDecimals(const QString& value) {
    // The std::string_view argument selects the narrow overload from common code rather than this
    // one. The temporary std::string lives until the end of the full expression, so the view stays
    // valid through the call.
    return QString::fromStdString(FormatTwoDecimals(std::string_view(value.toStdString())));
}

QString FileNameFromPath(const QString& path) {
    const int at = LastSeparator(path);
    // at + 1 skips the separator itself; a path that ends in a separator gives an empty name.
    return at < 0 ? path : path.mid(at + 1);
}

QString FolderFromPath(const QString& path) {
    const int at = LastSeparator(path);
    // The separator is excluded; "/x" also gives an empty folder, like a path with no separator at
    // all.
    return at < 0 ? QString() : path.left(at);
}

bool CurrentDriveIsCDROM() {
    // The file system name is lowered so that the comparison with the optical-disc formats ISO
    // 9660 and UDF ignores case.
    const QByteArray type = QStorageInfo(QDir::currentPath()).fileSystemType().toLower();
    return type == "iso9660" || type == "udf";
}

bool ShellOpenDocument(const QString& fileOrAddress) {
    // An existing local path becomes a file URL, so that a name with spaces is not read as a web
    // address; other text lets fromUserInput add a scheme, for example http for a bare host name.
    const QUrl url = QFileInfo::exists(fileOrAddress) ? QUrl::fromLocalFile(fileOrAddress)
                                                      : QUrl::fromUserInput(fileOrAddress);
    // An invalid URL short-circuits, so the dialog service is not called.
    return url.isValid() && Dialogs().OpenDocument(url);
}

bool ConfirmReplaceReportFile(QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    MessageRequest request;
    request.text = path + " exists. Do you wish to replace it?";
    request.title = QString();
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNo;
    // Any answer other than Yes, including closing the box, counts as declining.
    return Dialogs().Message(parent, request) == MessageAnswer::Yes;
}

ReportFormat ReportFormatFor(const QString& path, const QString& selectedFilter) {
    // The filter outranks the extension: "r.rtf" saved with a "*.pdf" filter gives PDF, while
    // "r.RTF" with an "All files (*)" filter gives RTF, and a name without an extension gives PDF.
    if (selectedFilter.contains("*.rtf", Qt::CaseInsensitive)) return ReportFormat::Rtf;
    if (selectedFilter.contains("*.pdf", Qt::CaseInsensitive)) return ReportFormat::Pdf;
    return QFileInfo(path).suffix().compare("rtf", Qt::CaseInsensitive) == 0 ? ReportFormat::Rtf
                                                                             : ReportFormat::Pdf;
}

bool SaveReportFile(QWidget* parent, const QString& path, const QString& selectedFilter,
                    const ReportWriters& writers) {
    if (!ConfirmReplaceReportFile(parent, path)) return false;
    if (ReportFormatFor(path, selectedFilter) == ReportFormat::Rtf) {
        // The RTF report already exists as a file, so saving it is a plain copy over the target.
        const QString rtf = writers.rtfCopyPath.isEmpty() ? ProgramFolderFile(kReportRtfCopy)
                                                          : writers.rtfCopyPath;
        ReplaceWithCopy(rtf, path);
        return true;
    }
    if (!writers.writePdf) RaiseError(5, "No report to save");
    // The PDF is written beside the target and renamed over it once complete.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + "/.report-XXXXXX.pdf");
    if (!temporary.open())
        RaiseError(75, QString("Cannot write %1: %2").arg(path, temporary.errorString()).toStdString());
    // It is closed so that the writer can open it by name; the file stays on disk while the
    // QTemporaryFile object lives.
    temporary.close();
    // If writePdf throws, the temporary object's destructor removes the partial file and the
    // target is untouched.
    writers.writePdf(temporary.fileName());
    // std::rename is used because QFile::rename refuses to replace an existing file.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        RaiseError(75, QString("Cannot replace %1").arg(path).toStdString());
    // After the rename the file lives under the target's name, so the destructor must not try to
    // remove it under its old name.
    temporary.setAutoRemove(false);
    return true;
}

RunOutcome RunAndWait(const QString& program, const QStringList& arguments) {
    RunOutcome outcome;
    QProcess process;
    // Forwarded channels send the child's output straight to this process's own output, so nothing
    // is buffered here.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(QDir::currentPath());
    process.start(program, arguments);
    // A wait of -1 has no time limit and blocks the calling thread until the program starts or
    // fails to; on failure started stays false and error holds Qt's reason.
    if (!process.waitForStarted(-1)) {
        outcome.error = process.errorString();
        return outcome;
    }
    outcome.started = true;
    process.waitForFinished(-1);
    // The result of waitForFinished is not checked; the exit code is read whatever it returned.
    outcome.exitCode = process.exitCode();
    return outcome;
}

QString FindFuelModelProgram() {
    // Both names are tried in the program folder before the search path is used, so a copy in the
    // program folder outranks one on PATH; listing both names lets one lookup serve systems with
    // and without the extension.
    for (const char* name : {"Quorlin3", "Quorlin3.exe"}) {
        const QFileInfo local(ProgramFolderFile(name));
        // isFile rules out a folder of the same name.
        if (local.isFile() && local.isExecutable()) return local.absoluteFilePath();
    }
    for (const char* name : {"Quorlin3", "Quorlin3.exe"}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

int ExtractResourceToFile(const QString& resourcePath, const QString& path) {
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly)) return 53;  // file not found
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return 75;  // path/file access error
    // On failure the uncommitted QSaveFile discards its temporary file, so an existing file at
    // path is left as it was.
    if (out.write(resource.readAll()) < 0 || !out.commit()) return 75;
    return 0;
}

}  // namespace kv
