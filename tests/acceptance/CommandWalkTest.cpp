// Every menu item, toolbar key and command button of the main window, as the
// program wires it, does something a user can see: a message, a dialog, a
// window, a change on the status line, in a control, in the commands' states
// or in the project file.
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "main_window/CalcState.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

class CommandWalk : public ProgramUnderTest {
protected:
    // A project with trees, its crown weights and fire behaviour calculated.
    void OpenCalculatedProject() {
        const QString path = DataFile("Walk.kv3");
        CreateProjectWithTrees(path, {StandTree("1", 1, "PSME", 14.2, 80, 60, "D"),
                                      StandTree("1", 2, "PIPO", 9.5, 52, 60, "D", 0.5),
                                      StandTree("2", 1, "ABGR", 8.3, 40, 60, "D"),
                                      StandTree("2", 2, "PSME", 20, 90, 60, "D", 1)});
        {
            Database db(path);
            db.Exec("UPDATE BoundaryUnit SET Name = 'Walk'");
            db.Exec("INSERT INTO TreeClass (SetName, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES ('Walk classes', 1, 'D', 1, 1, 0.126, 0.5, 0)");
        }
        // In Super User Mode every page is open to the walk.
        StartWithProject(path, true);
        Window().resize(1280, 860);
        Trigger("mnuCalculateCrown");
        ASSERT_FALSE(Window().Calc().CrownCalculationNeeded()) << Status().toStdString();
        ShowPagesOf("lstView");
        ClickRow("lstView", 0);
        Trigger("mnuCalculateFire");
        ASSERT_FALSE(Window().Calc().FireCalculationNeeded()) << Status().toStdString();
    }

    // Both calculations run again where they are needed.
    void Recalculate() {
        if (Window().Calc().CrownCalculationNeeded()) Trigger("mnuCalculateCrown");
        if (Window().Calc().FireCalculationNeeded()) {
            if (!Control<QTreeWidget>("lstView")->currentItem()) {
                ShowPagesOf("lstView");
                ClickRow("lstView", 0);
            }
            Trigger("mnuCalculateFire");
        }
        Pump();
    }

    // A crown factor changed: both calculations are needed again.
    void MakeResultsStale() {
        auto* list = Control<QComboBox>("cboRunMean");
        ShowPagesOf("cboRunMean");
        Choose("cboRunMean", list->itemText(list->currentIndex() == 1 ? 0 : 1));
    }

    QTableView* TreeGrid() const { return Control<QTableView>("grdinput"); }
    void SelectFirstTree() {
        ShowPagesOf("grdinput");
        ClickHeading("grdinput", 0, Qt::Vertical);
    }

    // What a user could notice of the whole program.
    QByteArray Observable() {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        auto add = [&](const QString& text) { hash.addData((text + '\x1f').toUtf8()); };
        add(QString("%1/%2/%3/%4/%5")
                .arg(dialogs.messages.size())
                .arg(dialogs.fileRequests.size())
                .arg(dialogs.modalRuns)
                .arg(dialogs.documents.size())
                .arg(dialogs.beeps));
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            add(top->objectName() + ":" + top->windowTitle());
            for (QWidget* w : top->findChildren<QWidget*>()) {
                add(w->objectName() + (w->isVisible() ? "v" : "h") + (w->isEnabled() ? "e" : "d"));
                if (auto* box = qobject_cast<QLineEdit*>(w)) add(box->text());
                if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
                if (auto* combo = qobject_cast<QComboBox*>(w)) add(combo->currentText() + QString::number(combo->count()));
                if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text() + (button->isChecked() ? "x" : ""));
                if (auto* tabs = qobject_cast<QTabWidget*>(w)) add(QString::number(tabs->currentIndex()));
                if (auto* list = qobject_cast<QListWidget*>(w)) add(QString::number(list->count()));
                if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                    add(QString::number(tree->topLevelItemCount()));
                    if (tree->currentItem()) add(tree->currentItem()->text(0));
                    for (int i = 0; i < std::min(tree->topLevelItemCount(), 5); ++i) add(tree->topLevelItem(i)->text(0));
                }
                if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
                    add(QString::number(table->model()->rowCount()) + "x" + QString::number(table->model()->columnCount()));
                    add(QString::number(table->currentIndex().row()) + "," + QString::number(table->currentIndex().column()));
                    add(QString::number(table->horizontalHeader()->sortIndicatorSection()));
                    for (int c = 0; c < table->model()->columnCount(); ++c)
                        add(QString::number(table->columnWidth(c)) + table->model()->index(0, c).data().toString());
                }
            }
        }
        for (QAction* action : Window().findChildren<QAction*>())
            add(action->objectName() + action->text() + action->toolTip() + (action->isEnabled() ? "e" : "d"));
        const QFileInfo project(DataFile("Walk.kv3"));
        add(QString::number(project.size()) + "@" + QString::number(project.lastModified().toMSecsSinceEpoch()));
        return hash.result();
    }

    // Closes what a command left open, so that the next one starts from the window.
    void CloseOtherWindows() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &Window() && top->isVisible() && top->isWindow()) top->close();
        Pump();
    }

    // Runs `act` on `control` and tells whether anything a user could
    // notice changed. The focus counts where it went elsewhere than to the
    // control clicked, which takes it with every click.
    bool DoesSomething(QObject* control, const std::function<void()>& act) {
        const QByteArray before = Observable();
        QWidget* focusBefore = QApplication::focusWidget();
        act();
        Pump(5);
        QWidget* focusAfter = QApplication::focusWidget();
        const bool changed = Observable() != before || (focusAfter != focusBefore && focusAfter != control);
        CloseOtherWindows();
        return changed;
    }
};

TEST_F(CommandWalk, EveryActionAndCommandButtonOfTheMainWindowDoesSomething) {
    OpenCalculatedProject();
    frmKV2& window = Window();
    // The window has the keyboard, so that a command's focus shows.
    Activate(&window);

    // Some commands act on a state a user makes first: a value to clear or
    // reset, a list sorted another way, a change to save.
    const QMap<QString, std::function<void()>> before = {
        {"cmdReset", [&] { ShowPagesOf("cmdReset"); Type("txtWFSmall", ".3"); }},
        {"cmdClear", [&] { ShowPagesOf("cmdClear"); Type("txtDDWSurf_1", "2"); }},
        {"cmdDelete", [&] { SelectFirstTree(); }},
        {"cmdSort",
         [&] {
             // It draws the cells again and gives the grid the keyboard,
             // which is elsewhere before: on a box ticked twice.
             ShowPagesOf("chkAutoDupSD");
             Click("chkAutoDupSD");
             Click("chkAutoDupSD");
         }},
        {"cmdDefaultSort",
         [&] {
             ShowPagesOf("lstView");
             ClickHeading("lstView", 3);
         }},
        {"mnuSave", [&] { ShowPagesOf("txtName"); Type("txtName", "Walked"); }},
        {"barMain_Save", [&] { ShowPagesOf("txtName"); Type("txtName", "Walked again"); }},
    };

    QList<QAction*> actions;
    for (QAction* top : window.menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                if (!item->isSeparator() && !item->menu()) actions << item;
    for (QAction* key : window.barMain->actions())
        if (!key->isSeparator() && !key->data().toString().trimmed().isEmpty()) actions << key;

    QStringList inert, disabled, hidden;
    auto walk = [&](const QString& name, QObject* control, QWidget* holder, const std::function<bool()>& enabled,
                    const std::function<void()>& act) {
        // Every question gets the answer that keeps the program where it is.
        dialogs.answers.clear();
        if (name.endsWith("Exit")) dialogs.answers = {MessageAnswer::Cancel};
        dialogs.files.clear();
        if (before.contains(name)) before[name]();
        if (holder) kv::test::ShowPagesOf(holder);
        // A command off only because an earlier one made results stale is
        // walked with the results current again.
        if (!enabled()) Recalculate();
        if (!enabled()) MakeResultsStale();
        if (!enabled()) {
            disabled << name;
            return;
        }
        if (holder && !holder->isVisible()) {
            hidden << name;
            return;
        }
        if (!DoesSomething(control, act)) inert << name;
    };
    for (QAction* action : actions) {
        const QString name = action->objectName().isEmpty() ? action->data().toString() : action->objectName();
        walk(name, action, nullptr, [action] { return action->isEnabled(); }, [action] { ChooseMenuItem(action); });
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        walk(name, button, button, [button] { return button->isEnabled(); }, [button] { kv::test::Click(button); });
    }
    EXPECT_TRUE(inert.isEmpty()) << "do nothing: " << inert.join(", ").toStdString();
    // Off by the state tables in every state this walk can reach; their own
    // paths walk them elsewhere.
    const QStringList offHere = {
        "barMain_Log",  // on only after a run while a log file is chosen (the logged-run path)
        "cmdCCBD_1",    // the critical density table of the fire results: fire-only mode
    };
    for (const QString& name : offHere) disabled.removeAll(name);
    EXPECT_TRUE(disabled.isEmpty()) << "never enabled: " << disabled.join(", ").toStdString();
    // Shown only in a state this walk does not reach; its own path clicks it.
    EXPECT_EQ(hidden, QStringList{"cmdSuggestFBD"}) << "never shown: " << hidden.join(", ").toStdString();
}

}  // namespace
}  // namespace kv::test
