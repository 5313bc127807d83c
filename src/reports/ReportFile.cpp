/*
 * Saves the previewed report under a user-chosen name. The extension picks the format. RTF is
 * copied from the kept RTF copy, and PDF is generated by the preview's writer. Both replace the
 * target atomically.
 */
#include "reports/ReportFile.h"

#include <QFileInfo>

#include "common/KavarinError.h"
#include "project/FileCopy.h"
#include "project/ProgramFolder.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

bool ConfirmReplaceReportFile(QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    return AskYesNo(parent, path + " exists. Do you wish to replace it?", MessageIcon::Exclamation,
                    QuestionDefault::No);
}

ReportFormat ReportFormatFor(const QString& path) {
    return path.endsWith(".rtf", Qt::CaseInsensitive) ? ReportFormat::Rtf : ReportFormat::Pdf;
}

bool SaveReportFile(QWidget* parent, const QString& path, const ReportWriters& writers) {
    if (!ConfirmReplaceReportFile(parent, path)) return false;
    if (ReportFormatFor(path) == ReportFormat::Rtf) {
        // An empty path in `writers` means the default copy in the program folder.
        const QString rtf = writers.rtfCopyPath.isEmpty() ? ProgramFile(kReportRtfCopy)
                                                          : writers.rtfCopyPath;
        CopyFileAtomically(rtf, path);
        return true;
    }
    // A missing PDF writer fails only after the user has confirmed any replacement.
    if (!writers.pdf) RaiseError(5, "No report to save");
    WriteFileAtomically(path, writers.pdf());
    return true;
}

}  // namespace kv
