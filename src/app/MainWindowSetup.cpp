#include "app/MainWindowSetup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

#include "app/StartupEnvironment.h"
#include "common/KavarinError.h"
#include "import/LookupDatabases.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/ToolbarImages.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/ReportLists.h"
#include "project/FileCopy.h"
#include "project/FileRefusal.h"
#include "project/StorageError.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

void OpenTreeClassLookup(const QString& path) {
    try {
        QSqlQuery sets(OpenTreeClassLookupConnection(path));
        if (sets.exec("Select * from Sets")) return;
    } catch (const KavarinError& e) {
        // A lookup refused for what it declares or for damage says so, not
        // that it is missing.
        if (IsRefusedDatabase(e.Number())) {
            ShowMessage(nullptr, RefusalMessage(path, QString::fromStdString(e.Description())),
                        MessageIcon::Exclamation, MessageButtons::Ok, kDefaultMessageTitle);
            return;
        }
    }
    ShowMessage(nullptr, "Error unable to find file LUTreeClass3.mdb, Unable to start Kavarin3",
                MessageIcon::None, MessageButtons::Ok, kDefaultMessageTitle);
}

}  // namespace

void InitializeMainWindow(frmKV2& w, bool superUserMode, const StartupEnvironment& env) {
    // The toolbar's keys show their pictures in place of their names.
    for (const QString& key : ToolbarImageKeys())
        if (QAction* button = w.barMain->button(key)) button->setIcon(ToolbarImage(key));

    w.CrownFactors().FillFireCarriers(superUserMode);

    // The user's scenarios live in the lookup database: an existing one is
    // never replaced; a missing one starts as a copy of the master.
    const QString folder = env.programFolder;
    QString lookup = FindTreeClassLookup(folder);
    if (lookup.isEmpty()) {
        env.services.WriteTreeClassMaster(folder);
        lookup = QDir(folder).filePath(TreeClassLookupFileName);
        const QString master = QDir(folder).filePath(TreeClassMasterFileName);
        if (!QFileInfo::exists(master)) RaiseError(err::FileNotFound, ("File not found: " + master).toStdString());
        CopyFileAtomically(master, lookup);
    }
    OpenTreeClassLookup(lookup);
}

}  // namespace kv
