/*
 * Main-window entry points look up the window's ImportSession with SessionOf and hand it to the
 * import and scenario commands. The import and the scenario manager run inside RunGuarded with the
 * window.
 */
#include "import/ui/ImportCommands.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>

#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/WindowLayout.h"
#include "main_window/frmKV2.h"

namespace kv {

void ImportTreeListFromMainWindow(frmKV2& window) {
    ImportSession& session = SessionOf(window);
    RunGuarded(&window, [&session] { ImportTreeListCommand(session); });
}

void ScenarioChosenInMainWindow(frmKV2& window) { MainScenarioChosen(SessionOf(window)); }

void OpenScenarioManagerFromMainWindow(frmKV2& window) {
    ImportSession& session = SessionOf(window);
    RunGuarded(&window, [&session] { OpenScenarioManagerFromMainWindow(session); });
}

bool ProjectHasTreeClasses(frmKV2& window) {
    try {
        // Gives false when no project is open (Project raises a KavarinError), when the query
        // fails or when the table has no rows.
        QSqlQuery query(SessionOf(window).Project());
        return query.exec("SELECT COUNT(*) FROM TreeClass") && query.next() && query.value(0).toInt() > 0;
    } catch (const KavarinError&) {
        return false;
    }
}

}  // namespace kv
