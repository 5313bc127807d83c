#include "import/ui/MainScenarioCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "import/ProjectScenario.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainWindowImport.h"
#include "import/ui/ScenarioCombo.h"
#include "import/ui/frmImport.h"
#include "import/ui/frmTreeClassTable.h"
#include "window_conventions/StatusLine.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

constexpr int kPlotIdLength = 3;  // what the import dialog's plot box takes

// The flag that keeps a chosen scenario from being offered to the trees
// while a scenario window is open; cleared on every way out.
class ScenarioDialogFlag {
public:
    explicit ScenarioDialogFlag(ImportSession& session) : session_(session) { session_.scenarioDialogOpen = true; }
    ~ScenarioDialogFlag() { session_.scenarioDialogOpen = false; }

private:
    ImportSession& session_;
};

void RefillPickerFromProject(ImportSession& session) {
    try {
        session.Host().FillTreeClassPicker(TreeClassPickerEntries(session.Project()));
    } catch (const KavarinError&) {
        // No project open: the picker keeps what it holds.
    }
}

std::optional<long> WholeNumber(const QString& text) {
    const std::optional<double> value = TryStrictValue(text.trimmed().toStdString());
    if (!value || *value != static_cast<double>(static_cast<long>(*value)) || *value < 0) return std::nullopt;
    return static_cast<long>(*value);
}

// The scenarios of the lookup database. While it is refused (it cannot be
// opened or read), the project still opens and its list holds "NONE" and
// the project's own scenario as one the lookup lacks.
std::vector<ScenarioEntry> ListedScenarios(ImportSession& session, const QString& projectScenario) {
    try {
        return ReadScenarioList(session.Lookup());
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, QString::fromStdString(error.Description()));
        std::vector<ScenarioEntry> sets{{"NONE", 0}};
        if (!projectScenario.isEmpty()) sets.push_back({projectScenario, -99});
        return sets;
    }
}

}  // namespace

void ShowProjectScenario(ImportSession& session) {
    ImportHost& host = session.Host();
    const QSqlDatabase project = session.Project();
    const QString scenario = ProjectScenarioName(project);
    host.ShowScenarioList(ListedScenarios(session, scenario), scenario);
    // The class column and the menu follow the scenario the project uses.
    host.ShowTreeClassColumn(!scenario.isEmpty() && scenario.compare("NONE", Qt::CaseInsensitive) != 0);
    host.FillTreeClassPicker(TreeClassPickerEntries(project));
}

namespace {

// The project keeps "NONE" as a class table without rows, so that it comes
// back as "NONE" when opened again. No lookup database is needed for it.
void UseNoScenario(ImportSession& session) {
    ImportHost& host = session.Host();
    host.ShowTreeClassColumn(false);
    host.FillTreeClassPicker(UseNoTreeClassScenario(session.Project()));
}

}  // namespace

void ShowNoScenario(ImportHost& host) {
    host.ShowTreeClassColumn(false);
    if (host.ScenarioCount() > 0) host.SelectScenarioAt(0);
}

bool MainScenarioChosen(ImportSession& session) {
    ImportHost& host = session.Host();
    try {
        const ScenarioChoice choice = host.SelectedScenario();
        if (choice.position == 0) {
            UseNoScenario(session);
        } else if (choice.position < 0) {
            host.ShowTreeClassColumn(false);
        } else {
            const ScenarioLoad load = LoadTreeClassScenario(session.Project(), session.Lookup(), choice.id, choice.text);
            if (load.refusal) {
                QWidget* front = session.openImportDialog ? static_cast<QWidget*>(session.openImportDialog)
                                                          : host.Window();
                ImportWindowPrompts(front).ShowMessage(load.refusal->message, load.refusal->icon);
                // The list goes back to the scenario the project still uses.
                ShowProjectScenario(session);
                return false;
            }
            host.ShowTreeClassColumn(true);
            if (load.picker) host.FillTreeClassPicker(*load.picker);
            if (!session.scenarioDialogOpen) {
                ImportWindowPrompts prompts(host.Window());
                if (ApplyTreeClassScenario(session.Project(), prompts)) session.RefreshTreeGrid();
            }
        }
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, QString::fromStdString(error.Description()));
    }
    host.MarkCrownCalcNeeded();
    return true;
}

void OpenScenarioManagerFromMainWindow(ImportSession& session) {
    {
        ScenarioDialogFlag flag(session);
        frmTreeClassTable manager(session, session.Host().Window());
        Dialogs().RunModal(manager);
    }
    RefillPickerFromProject(session);
}

QString NextPlotId(const QString& lastPlotId, const QStringList& plotIds) {
    const QString last = lastPlotId.trimmed();
    if (last.isEmpty()) return QStringLiteral("1");
    QStringList used;
    for (const QString& id : plotIds) used << id.trimmed().toUpper();
    if (WholeNumber(last)) {
        long highest = 0;
        for (const QString& id : plotIds)
            if (const std::optional<long> n = WholeNumber(id)) highest = std::max(highest, *n);
        const QString next = QString::number(highest + 1);
        if (next.size() <= kPlotIdLength) return next;
    }
    // The text whose last character follows (A gives B), skipping those in use.
    QString next = last.left(kPlotIdLength);
    for (QChar c(next.back().unicode() + 1); c.isLetterOrNumber(); c = QChar(c.unicode() + 1)) {
        next.back() = c;
        if (!used.contains(next.toUpper())) return next;
    }
    // Otherwise the smallest whole number no plot has.
    for (long n = 1; n < 1000; ++n)
        if (!used.contains(QString::number(n))) return QString::number(n);
    return QStringLiteral("1");
}

void ImportTreeListCommand(ImportSession& session) {
    ImportHost& host = session.Host();
    // No handle on the work copy is kept while the dialog is open: the
    // import's save closes it and opens it afresh.
    QString scenario;
    {
        const QSqlDatabase project = session.Project();  // raises before anything changes
        scenario = ProjectScenarioName(project);
    }
    host.ShowTreeGrid(false);
    ScenarioDialogFlag flag(session);
    const bool hasTrees = session.TreeRowCount() > 0;
    if (hasTrees &&
        ShowMessage(host.Window(),
                    "You already have Plots/Trees in this Analysis Area.\nDo you wish to import additional records? ",
                    MessageIcon::Exclamation, MessageButtons::YesNo) != MessageAnswer::Yes) {
        host.ShowTreeGrid(true);
        return;
    }
    frmImport dialog(session, host.Window());
    dialog.txtPLot->setText(hasTrees ? NextPlotId(host.LastRowPlotId(), host.PlotIds()) : QStringLiteral("1"));
    ShowScenarioOf(dialog.cboTreeClassSelected, ReadScenarioList(session.Lookup()), scenario);
    session.openImportDialog = &dialog;
    Dialogs().RunModal(dialog);
    session.openImportDialog = nullptr;
    host.ShowTreeGrid(true);
    // "NONE" chosen in the dialog is the project's only once an import has
    // applied it: after a cancel the list shows what the project keeps.
    try {
        ShowProjectScenario(session);
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, QString::fromStdString(error.Description()));
    }
}

}  // namespace kv
