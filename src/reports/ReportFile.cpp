#include "reports/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include "common/KavarinError.h"
#include "project/ProgramFolder.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// Copies `source` over `target` through a temporary file in the target's folder.
void ReplaceWithCopy(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        RaiseError(53, QString("Cannot read %1: %2").arg(source, in.errorString()).toStdString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        RaiseError(75, QString("Cannot write %1: %2").arg(target, out.errorString()).toStdString());
}

}  // namespace

bool ConfirmReplaceReportFile(QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    MessageRequest request;
    request.text = path + " exists. Do you wish to replace it?";
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNo;
    return Dialogs().Message(parent, request) == MessageAnswer::Yes;
}

ReportFormat ReportFormatFor(const QString& path) {
    return path.endsWith(".rtf", Qt::CaseInsensitive) ? ReportFormat::Rtf : ReportFormat::Pdf;
}

bool SaveReportFile(QWidget* parent, const QString& path, const ReportWriters& writers) {
    if (!ConfirmReplaceReportFile(parent, path)) return false;
    if (ReportFormatFor(path) == ReportFormat::Rtf) {
        const QString rtf = writers.rtfCopyPath.isEmpty() ? ProgramFile(kReportRtfCopy)
                                                          : writers.rtfCopyPath;
        ReplaceWithCopy(rtf, path);
        return true;
    }
    if (!writers.writePdf) RaiseError(5, "No report to save");
    // The PDF is drawn into a scratch file, then copied into place as the
    // RTF is.
    QTemporaryFile drawn(QDir::tempPath() + "/kavarin-report-XXXXXX.pdf");
    if (!drawn.open())
        RaiseError(75, QString("Cannot write %1: %2").arg(drawn.fileName(), drawn.errorString()).toStdString());
    drawn.close();
    writers.writePdf(drawn.fileName());
    ReplaceWithCopy(drawn.fileName(), path);
    return true;
}

}  // namespace kv
