/*
 * Splits paths at either kind of separator, reformats box texts to two decimals, opens files or
 * addresses through the desktop, and runs outside programs to completion. Both path helpers share
 * LastSeparator; the other helpers are thin wrappers with no shared state.
 */
#include "window_conventions/FileHelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/ReportText.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// The later of the two separators wins, so "C:\a/b" splits after the slash; -1 when neither
// occurs.
int LastSeparator(const QString& path) {
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

}  // namespace

QString FormatTwoDecimals(const QString& value) {
    return QString::fromStdString(FormatTwoDecimals(std::string_view(value.toStdString())));
}

QString FileNameFromPath(const QString& path) {
    const int at = LastSeparator(path);
    return at < 0 ? path : path.mid(at + 1);
}

QString FolderFromPath(const QString& path) {
    const int at = LastSeparator(path);
    return at < 0 ? QString() : path.left(at);
}

bool ShellOpenDocument(const QString& fileOrAddress) {
    // An existing path is opened as a local file; anything else, such as a web address, is parsed
    // as the user would type it.
    const QUrl url = QFileInfo::exists(fileOrAddress) ? QUrl::fromLocalFile(fileOrAddress)
                                                      : QUrl::fromUserInput(fileOrAddress);
    return url.isValid() && Dialogs().OpenDocument(url);
}

RunOutcome RunAndWait(const QString& program, const QStringList& arguments) {
    RunOutcome outcome;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(QDir::currentPath());
    process.start(program, arguments);
    // -1 sets no time limit, so the caller is blocked until the program starts or fails to start.
    if (!process.waitForStarted(-1)) {
        outcome.error = process.errorString();
        return outcome;
    }
    outcome.started = true;
    // The exit code is read only after the program has ended.
    process.waitForFinished(-1);
    outcome.exitCode = process.exitCode();
    return outcome;
}

}  // namespace kv
