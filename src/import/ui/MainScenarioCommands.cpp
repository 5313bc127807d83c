#include "import/ui/MainScenarioCommands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTableView>

#include "app/services/StatusLine.h"
#include "app/services/TreeGridLayout.h"
#include "app/services/UserDialogs.h"
#include "common/KavarinError.h"
#include "import/ProjectScenario.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainWindowImport.h"
#include "import/ui/ScenarioCombo.h"
#include "import/ui/frmImport.h"
#include "import/ui/frmTreeClassTable.h"
#include "main_window/frmKV2.h"
#include "main_window/views/TreeListView.h"

namespace kv {

namespace {

void ShowClassColumn(frmKV2& window, bool shown) {
    window.TreeList().Grid()->setColumnHidden(grid::TreeClass, !shown);
    window.mnuViewTreeClass->setEnabled(shown);
}

// The flag that keeps a chosen scenario from being offered to the trees
// while a scenario window is open; cleared on every way out.
class ScenarioDialogFlag {
public:
    explicit ScenarioDialogFlag(frmKV2& window) : window_(window) { window_.ScenarioDialogOpen = true; }
    ~ScenarioDialogFlag() { window_.ScenarioDialogOpen = false; }

private:
    frmKV2& window_;
};

QString LastPlotId(QSqlDatabase project) {
    QSqlQuery query(project);
    query.exec("SELECT PlotID FROM EditTrees ORDER BY PlotID DESC, TreeNum DESC LIMIT 1");
    return query.next() ? query.value(0).toString() : QString();
}

void RefillPickerFromProject(ImportSession& session) {
    try {
        FillTreeClassPicker(session.Window(), TreeClassPickerEntries(session.Project()));
    } catch (const KavarinError&) {
        // No project open: the picker keeps what it holds.
    }
}

}  // namespace

void FillTreeClassPicker(frmKV2& window, const QStringList& classNumbers) {
    window.lstTreeClass->clear();
    window.lstTreeClass->addItems(classNumbers);
}

void ShowProjectScenario(ImportSession& session) {
    frmKV2& window = session.Window();
    const QSqlDatabase project = session.Project();
    FillScenarioList(window.cboTreeClassSelected, ReadScenarioList(session.Lookup()), ProjectScenarioName(project));
    FillTreeClassPicker(window, TreeClassPickerEntries(project));
}

void ShowNoScenario(frmKV2& window) {
    ShowClassColumn(window, false);
    if (window.cboTreeClassSelected->count() > 0) window.cboTreeClassSelected->setCurrentIndex(0);
}

void MainScenarioChosen(ImportSession& session) {
    frmKV2& window = session.Window();
    QComboBox* list = window.cboTreeClassSelected;
    try {
        if (list->currentIndex() <= 0) {
            ShowClassColumn(window, false);
        } else {
            ShowClassColumn(window, true);
            if (const std::optional<QStringList> picker = LoadTreeClassScenario(
                    session.Project(), session.Lookup(), CurrentScenarioId(list), list->currentText()))
                FillTreeClassPicker(window, *picker);
            if (!window.ScenarioDialogOpen) {
                ImportWindowPrompts prompts(&window);
                if (ApplyTreeClassScenario(session.Project(), prompts)) session.RefreshTreeGrid();
            }
        }
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, QString::fromStdString(error.Description()));
    }
    window.SetCrownCalcState(0);
}

void OpenScenarioManagerFromMainWindow(ImportSession& session) {
    frmKV2& window = session.Window();
    {
        ScenarioDialogFlag flag(window);
        frmTreeClassTable manager(session, &window);
        Dialogs().RunModal(manager);
    }
    RefillPickerFromProject(session);
}

QString NextPlotId(const QString& lastPlotId) {
    const QString trimmed = lastPlotId.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("1");
    return QString(QChar(trimmed.at(0).unicode() + 1));
}

void ImportTreeListCommand(ImportSession& session) {
    frmKV2& window = session.Window();
    // No handle on the work copy is kept while the dialog is open: the
    // import's save closes it and opens it afresh.
    QString lastPlotId;
    QString scenario;
    {
        const QSqlDatabase project = session.Project();  // raises before anything changes
        lastPlotId = LastPlotId(project);
        scenario = ProjectScenarioName(project);
    }
    window.TreeList().Grid()->hide();
    ScenarioDialogFlag flag(window);
    const bool hasTrees = session.TreeRowCount() > 0;
    if (hasTrees &&
        ShowMessage(&window,
                    "You already have Plots/Trees in this Analysis Area.\nDo you wish to import additional records? ",
                    MessageIcon::Exclamation, MessageButtons::YesNo) != MessageAnswer::Yes) {
        window.TreeList().Grid()->show();
        return;
    }
    frmImport dialog(session, &window);
    dialog.txtPLot->setText(hasTrees ? NextPlotId(lastPlotId) : QStringLiteral("1"));
    FillScenarioList(dialog.cboTreeClassSelected, ReadScenarioList(session.Lookup()), scenario);
    if (!scenario.isEmpty()) SelectScenarioByText(dialog.cboTreeClassSelected, scenario);
    session.openImportDialog = &dialog;
    Dialogs().RunModal(dialog);
    session.openImportDialog = nullptr;
    window.TreeList().Grid()->show();
}

}  // namespace kv
