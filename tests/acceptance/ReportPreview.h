#pragma once
// The report preview as a user works it: the document it shows, "Save
// Report..." clicked with the file named in the save box, and the pages of a
// saved PDF drawn as pictures to look at.
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QPushButton>

#include "ProgramUnderTest.h"
#include "reports/DocumentContents.h"
#include "reports/ReportModule.h"
#include "support/UserInput.h"

namespace kv::test {

// The document the open preview shows.
inline const ReportDocument& PreviewedDocument() { return Reports().surface.Document(); }

// A mouse click on "Save Report...", the save box answered with `path`
// under the filter `filter`.
inline void SaveFromPreview(QDialog& preview, ScriptedDialogs& dialogs, const QString& path,
                            const QString& filter) {
    dialogs.files.push_back({path, filter});
    Click(preview.findChild<QPushButton*>("cmdSave"));
}

// The PDF's pages drawn as pictures (pdftoppm) into the screenshot folder
// (KAVARIN_SCREENSHOTS) or `fallbackFolder`; the number of pages drawn.
inline int DrawPdfPages(const QString& pdf, const QString& name, const QString& fallbackFolder) {
    QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    if (folder.isEmpty()) folder = fallbackFolder;
    QDir().mkpath(folder);
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "60", "-png", pdf, QDir(folder).filePath(name + "-page")});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return 0;
    return static_cast<int>(QDir(folder).entryList({name + "-page-*.png"}).size());
}

}  // namespace kv::test
