/*
 * Dispatches an import request by mode to the Standard import, the FVS scan or the FVS stand
 * import, and holds the message helpers they share. Mode names are compared without regard to
 * case; an unknown mode only checks that the file can be read. Only the scan fills the returned
 * result.
 */
#include "import/ImportTreeList.h"

#include "common/KavarinError.h"
#include "import/ProjectTreeClasses.h"
#include "import/TextLines.h"
#include "project/FileRefusal.h"

namespace kv {

void ShowImportReadError(ImportPrompts& prompts, int record, const KavarinError& error) {
    // Gives, for example, "Error reading record 3, import stopped", with the error's number and
    // description on the next line.
    prompts.ShowMessage(QString("Error reading record %1, import stopped\n%2 - %3")
                            .arg(record)
                            .arg(error.Number())
                            .arg(QString::fromStdString(error.Description())),
                        MessageIcon::Critical);
}

void ShowImportFileRefusal(ImportPrompts& prompts, const QString& path, const KavarinError& error) {
    const QString reason = RefusalMessage(path, QString::fromStdString(error.Description()));
    // Record 0 marks a failure before any record was read; the error number is kept and only the
    // text is replaced.
    ShowImportReadError(prompts, 0, KavarinError(error.Number(), reason.toStdString()));
}

void ShowClassesRefusal(ImportPrompts& prompts, const ScenarioFailure& fault) {
    const ScenarioFailure refusal = ProjectClassesRefusal(fault);
    prompts.ShowMessage(refusal.message + "\nNothing has been imported.", refusal.icon);
}

void SaveImportedProject(ImportContext& context) {
    context.project = QSqlDatabase();
    // Without a save callback, the project connection is released but the project is not saved.
    if (context.saveProject) context.saveProject();
}

namespace {

// Every mode opens the file first, so a file that cannot be read is
// reported even when the mode has nothing to read.
void FinishOtherMode(const QString& path, ImportContext& context) {
    try {
        // The lines are read only to bring out a read failure, and are then discarded.
        ReadTextLines(path);
    } catch (const KavarinError& error) {
        ShowImportFileRefusal(context.window, path, error);
        return;
    }
    context.window.MarkCrownCalcNeeded();
}

}  // namespace

ImportResult ImportTreeList(const ImportRequest& request, ImportContext& context) {
    ImportResult result;
    if (request.mode.compare("Standard", Qt::CaseInsensitive) == 0)
        ImportStandardFile(request.path, context);
    else if (request.mode.compare("FVSScan", Qt::CaseInsensitive) == 0)
        result.stands = ScanFvsFile(request.path, context);
    else if (request.mode.compare("FVSImport", Qt::CaseInsensitive) == 0)
        ImportFvsStand(request, context);
    else
        FinishOtherMode(request.path, context);
    return result;
}

}  // namespace kv
