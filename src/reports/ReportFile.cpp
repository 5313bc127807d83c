#include "reports/ReportFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>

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
    request.title = QString();
    request.icon = MessageIcon::Exclamation;
    request.buttons = MessageButtons::YesNo;
    return Dialogs().Message(parent, request) == MessageAnswer::Yes;
}

ReportFormat ReportFormatFor(const QString& path, const QString& selectedFilter) {
    if (selectedFilter.contains("*.rtf", Qt::CaseInsensitive)) return ReportFormat::Rtf;
    if (selectedFilter.contains("*.pdf", Qt::CaseInsensitive)) return ReportFormat::Pdf;
    return QFileInfo(path).suffix().compare("rtf", Qt::CaseInsensitive) == 0 ? ReportFormat::Rtf
                                                                             : ReportFormat::Pdf;
}

bool SaveReportFile(QWidget* parent, const QString& path, const QString& selectedFilter,
                    const ReportWriters& writers) {
    if (!ConfirmReplaceReportFile(parent, path)) return false;
    if (ReportFormatFor(path, selectedFilter) == ReportFormat::Rtf) {
        const QString rtf = writers.rtfCopyPath.isEmpty() ? ProgramFile(kReportRtfCopy)
                                                          : writers.rtfCopyPath;
        ReplaceWithCopy(rtf, path);
        return true;
    }
    if (!writers.writePdf) RaiseError(5, "No report to save");
    // The PDF is written beside the target and renamed over it once complete.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + "/.report-XXXXXX.pdf");
    if (!temporary.open())
        RaiseError(75, QString("Cannot write %1: %2").arg(path, temporary.errorString()).toStdString());
    temporary.close();
    writers.writePdf(temporary.fileName());
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        RaiseError(75, QString("Cannot replace %1").arg(path).toStdString());
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace kv
