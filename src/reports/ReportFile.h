#pragma once
// Saving the previewed report as an RTF or PDF file chosen by the user.
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace kv {

// The RTF copy of the report last composed, in the program folder.
inline const char* const kReportRtfCopy = "tmp_TMK3.rtf";

// Yes without asking when no file of that name exists; otherwise asks
// "<path> exists. Do you wish to replace it?".
bool ConfirmReplaceReportFile(QWidget* parent, const QString& path);

// What the report preview can write.
struct ReportWriters {
    // The current report as a complete PDF; throws on failure.
    std::function<QByteArray()> pdf;
    // The RTF copy of the current report (tmp_TMK3.rtf in the program folder
    // unless given).
    QString rtfCopyPath;
};

enum class ReportFormat { Rtf, Pdf };
// The name decides, whatever filter the save box showed: RTF when it ends
// in ".rtf" (any case), PDF otherwise, so a file's bytes always match its
// extension.
ReportFormat ReportFormatFor(const QString& path);

// Saves the previewed report to `path` after asking before replacing a file.
// The new file is written in full, flushed and closed before it takes the
// old one's place, so a failure (a full disk, a file the user may not write)
// leaves the old report as it was; failures throw KavarinError naming the
// file and the system's reason. A new file gets the modes the user's umask
// gives, a replaced one keeps its own. Returns false when the user declined
// to replace the file.
bool SaveReportFile(QWidget* parent, const QString& path, const ReportWriters& writers);

}  // namespace kv
