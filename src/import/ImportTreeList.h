#pragma once
// The one tree-list import operation: the Standard import file, the scan of
// an FVS tree list for its stands and the import of one FVS stand into the
// open project. Every question and box goes through the window; nothing is
// written unless the whole import can be written, and then in one
// transaction.
#include <functional>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "import/ImportWindow.h"
#include "import/TreeClassCheck.h"

namespace kv {

class KavarinError;
class TreeSpecies;

struct ImportContext {
    QSqlDatabase project;  // the work copy
    const TreeSpecies& species;
    ImportWindow& window;
    // Saves the project (the project files' SaveProjectFile).
    std::function<bool()> saveProject;
    QString programFolder;  // home of LU_TMK3.MDB
};

struct ImportRequest {
    QString path;
    QString mode;         // "Standard", "FVSScan" or "FVSImport", any case
    QString plotId;       // FVSImport: the PlotID of every tree
    QString fvsColumn;    // FVSImport: "FVS" + the variant
    QString chosenStand;  // FVSImport: the stand label chosen after a scan
    // FVSImport: puts the scenario chosen for the import into the project;
    // run once the user has accepted the records, before any is written, so
    // that a declined import leaves the project's classes as they were.
    // False when the scenario was refused (it said why): nothing is imported.
    std::function<bool()> applyScenario;
};

struct ImportResult {
    // FVSScan: the stands found; the dialog shows "No FVS Stands Found"
    // when there are none and otherwise captions its command "Import".
    QStringList stands;
};

ImportResult ImportTreeList(const ImportRequest& request, ImportContext& context);

// The pieces the two kinds share.
void ShowImportReadError(ImportPrompts& prompts, int record, const KavarinError& error);
// The import file `path` could not be read, or was refused as a whole, before
// anything was written: the read error of record 0, naming the file once and
// saying that it was left as it was.
void ShowImportFileRefusal(ImportPrompts& prompts, const QString& path, const KavarinError& error);
// The project's own tree classes failed their check: nothing is imported.
void ShowClassesRefusal(ImportPrompts& prompts, const ScenarioFailure& fault);
// Saves the project after an import. The save closes the work copy and
// opens it afresh, so the import lets go of its connection first: none is in
// use when the save closes it, and none is left on the closed one.
void SaveImportedProject(ImportContext& context);
void ImportStandardFile(const QString& path, ImportContext& context);
QStringList ScanFvsFile(const QString& path, ImportContext& context);
void ImportFvsStand(const ImportRequest& request, ImportContext& context);

}  // namespace kv
