#pragma once
// What the import windows work on: the main window (through its host), the
// project's work copy, the tree class lookup database and the program
// folder. The import dialog, the scenario manager and the main window's
// scenario commands share one session.
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

#include "import/ui/ImportHost.h"

namespace kv {

class frmImport;

class ImportSession {
public:
    explicit ImportSession(ImportHost& host) : host_(host) {}

    ImportHost& Host() const { return host_; }
    // Raises when no project is open.
    QSqlDatabase Project() const { return host_.Project(); }
    // The program-wide lookup connection, opened on LUTreeClass3.mdb (made
    // from its master when missing) when start-up has not opened it.
    QSqlDatabase Lookup() const;
    QString Folder() const;

    // Rows of the tree table; 0 without a project.
    int TreeRowCount() const { return host_.TreeRowCount(); }
    // The grid shows the table again.
    void RefreshTreeGrid() const { host_.RefreshTreeGrid(); }

    // The import dialog while it is shown, so that the manager refills its list.
    QPointer<frmImport> openImportDialog;
    // True while the scenario manager or the import dialog opened from the
    // main window is shown: a scenario chosen then is copied into the
    // project but not offered to the trees.
    bool scenarioDialogOpen = false;

private:
    ImportHost& host_;
};

}  // namespace kv
