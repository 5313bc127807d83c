#pragma once
// What the import windows work on: the main window, the project's work copy
// (the database of the tree grid's table), the tree class lookup database
// and the program folder. Both windows and the main window's scenario
// commands share one session per main window.
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

namespace kv {

class frmKV2;
class frmImport;

class ImportSession {
public:
    explicit ImportSession(frmKV2& window) : window_(window) {}

    frmKV2& Window() const { return window_; }
    // Raises when no project is open (no tree table bound to the grid).
    QSqlDatabase Project() const;
    // The program-wide lookup connection, opened on LUTreeClass3.mdb (made
    // from its master when missing) when start-up has not opened it.
    QSqlDatabase Lookup() const;
    QString Folder() const;

    // Rows of the tree table; 0 without a project.
    int TreeRowCount() const;
    // The grid shows the table again.
    void RefreshTreeGrid() const;

    // The import dialog while it is shown, so that the manager refills its list.
    QPointer<frmImport> openImportDialog;

private:
    frmKV2& window_;
};

// The session of `window`, made on first use and living with the window.
ImportSession& SessionOf(frmKV2& window);

}  // namespace kv
