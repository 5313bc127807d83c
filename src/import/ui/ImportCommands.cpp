#include "import/ui/ImportCommands.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>

#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/WindowLayout.h"
#include "main_window/frmKV2.h"

namespace kv {

void InstallImportCommands(frmKV2& window) {
    ImportSession& session = SessionOf(window);
    window.hooks.ImportTreeList = [&session] {
        RunGuarded(&session.Window(), [&session] { ImportTreeListCommand(session); });
    };
    window.hooks.TreeClassTableHasRows = [&session] {
        try {
            QSqlQuery query(session.Project());
            return query.exec("SELECT COUNT(*) FROM TreeClass") && query.next() && query.value(0).toInt() > 0;
        } catch (const KavarinError&) {
            return false;
        }
    };
    // `activated` comes from the user only: filling or selecting from code
    // is no choice.
    QObject::connect(window.cboTreeClassSelected, &QComboBox::activated, &window,
                     [&session] { MainScenarioChosen(session); });
    QObject::connect(window.cmdTreeClasses, &QPushButton::clicked, &window, [&session] {
        RunGuarded(&session.Window(), [&session] { OpenScenarioManagerFromMainWindow(session); });
    });
}

}  // namespace kv
