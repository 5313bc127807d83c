/*
 * Runs the program for acceptance tests and acts on it as a user would. Start builds a
 * KavarinProgram from the given arguments, queues the Super User answer and presses Space on a
 * visible splash. StartAtTheStartDialog, StartWithNewProject and StartWithProject are built on
 * Start. Each user action goes through the support/UserInput.h helpers and then pumps the event
 * loop, so its effects have happened before the test checks anything. Window throws while no main
 * window is loaded, so a test cannot go on without one.
 */
#include "ProgramUnderTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include "CleanProgramState.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "startup/frmEntrance.h"
#include "startup/frmSplash.h"
#include "support/UserInput.h"

namespace kv::test {

// Events are processed in slices of at most 10 ms until `ms` has passed. The do-while makes at
// least one pass, so Pump() with the default 0 still handles the events already pending.
void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

ProgramUnderTest::ProgramUnderTest() { StartFromCleanProgramState(); }

ProgramUnderTest::~ProgramUnderTest() {
    // The main window is hidden before the program is reset, so that its going away asks no
    // questions the scripted dialogs have no answers for.
    if (program && program->MainWindow()) program->MainWindow()->hide();  // leaves without questions
    program.reset();
    // Any window still shown, such as a dialog a failed test left open, is closed, and the pump
    // lets those closes be handled before the next test starts.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    Pump();
}

frmKV2& ProgramUnderTest::Start(const QStringList& arguments, bool superUser) {
    program = std::make_unique<KavarinProgram>(arguments, QDir::currentPath());
    // The answer is pushed to the front, so it is taken before any answers the test queued before
    // starting.
    dialogs.answers.push_front(superUser ? MessageAnswer::Yes : MessageAnswer::No);  // "Enable Super User Mode?"
    // EXPECT rather than ASSERT, so the start still returns through Window(), which throws when no
    // main window came up.
    EXPECT_TRUE(program->Start());
    // A key on the splash hands over at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(w); splash && splash->isVisible() && Activate(splash))
            PressKey(Qt::Key_Space);
    Pump();
    return Window();
}

frmEntrance& ProgramUnderTest::StartAtTheStartDialog(bool superUser) {
    Start({}, superUser);
    auto* entrance = FindControl<frmEntrance>("frmEntrance");
    // Throws instead of returning null, so that every caller can use the dialog's controls
    // directly.
    if (!entrance) throw std::runtime_error("the start dialog did not show");
    return *entrance;
}

frmKV2& ProgramUnderTest::StartWithNewProject(const QString& fileName, bool superUser) {
    // The path is queued before Continue is clicked, so the file dialog that follows is answered
    // with DataFile(fileName).
    dialogs.files.push_back({DataFile(fileName), QString()});
    Click(StartAtTheStartDialog(superUser).cmdContinue);
    frmKV2& window = Window();
    EXPECT_TRUE(window.isVisible()) << "the main window did not show";
    // A window manager gives a new window the keyboard; offscreen does too.
    if (window.isVisible()) Activate(&window);
    return window;
}

frmKV2& ProgramUnderTest::StartWithProject(const QString& path, bool superUser) {
    frmKV2& window = Start({path}, superUser);
    EXPECT_TRUE(window.isVisible()) << "the main window did not show";
    // A window manager gives a new window the keyboard; offscreen does too.
    if (window.isVisible()) Activate(&window);
    return window;
}

void ProgramUnderTest::CloseMainWindow(MessageAnswer saveChanges) {
    // The answer is queued before close(), so the "Save Changes?" question the close raises takes
    // it.
    dialogs.answers.push_back(saveChanges);
    Window().close();
    Pump();
}

frmKV2& ProgramUnderTest::Window() const {
    frmKV2* window = program ? program->MainWindow() : nullptr;
    if (!window) throw std::runtime_error("the main window is not loaded");
    return *window;
}

// A missing control has already failed the test through Control; the null is passed on as it is.
void ProgramUnderTest::Click(const QString& control) { Click(Control<QWidget>(control)); }

void ProgramUnderTest::Click(QWidget* control) {
    kv::test::Click(control);
    Pump();
}

void ProgramUnderTest::Type(const QString& box, const QString& text) {
    TypeInto(Control<QWidget>(box), text);
    Pump();
}

void ProgramUnderTest::Choose(const QString& list, const QString& entry) { Choose(Control<QComboBox>(list), entry); }

void ProgramUnderTest::Choose(QComboBox* list, const QString& entry) {
    ChooseEntry(list, entry);
    Pump();
}

void ProgramUnderTest::Trigger(const QString& menuItem) {
    auto* item = Window().findChild<QAction*>(menuItem);
    // EXPECT, not ASSERT: the test carries on and the null item goes on to ChooseMenuItem.
    EXPECT_NE(item, nullptr) << "no menu item " << menuItem.toStdString();
    ChooseMenuItem(item);
    Pump();
}

void ProgramUnderTest::Key(const QString& toolbarKey) {
    QAction* key = Window().barMain->button(toolbarKey);
    EXPECT_NE(key, nullptr) << "no toolbar key " << toolbarKey.toStdString();
    ClickToolbarKey(key);
    Pump();
}

void ProgramUnderTest::ShowPage(const QString& tabs, int page) {
    ClickTab(Control<QTabWidget>(tabs), page);
    Pump();
}

void ProgramUnderTest::ShowPagesOf(const QString& control) {
    kv::test::ShowPagesOf(Control<QWidget>(control));
    Pump();
}

void ProgramUnderTest::ClickCell(const QString& list, int row, int column) {
    auto* view = Control<QAbstractItemView>(list);
    // With no view or no model the click is skipped, but the pump still runs.
    if (view && view->model()) ClickItem(view, view->model()->index(row, column, view->rootIndex()));
    Pump();
}

void ProgramUnderTest::ClickRow(const QString& list, int row) {
    kv::test::ClickRow(Control<QAbstractItemView>(list), row);
    Pump();
}

void ProgramUnderTest::ClickHeading(const QString& list, int section, Qt::Orientation orientation) {
    QHeaderView* header = nullptr;
    // The tree view is looked up without failing the test. Only then is a table looked up through
    // Control, so a failure is recorded only when neither exists. A tree's single header ignores
    // `orientation`.
    if (auto* tree = FindControl<QTreeView>(list)) header = tree->header();
    else if (auto* table = Control<QTableView>(list))
        header = orientation == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
    kv::test::ClickHeading(header, section);
    Pump();
}

void ProgramUnderTest::Press(int key, Qt::KeyboardModifiers modifiers, int times) {
    PressKey(key, modifiers, times);
    Pump();
}

void ProgramUnderTest::PressIn(QWidget* holder, int key, Qt::KeyboardModifiers modifiers, int times) {
    QWidget* focus = QApplication::focusWidget();
    // The key is sent when the focus is on `holder` itself or on a child of it, such as the line
    // edit inside an editable combo box. Otherwise the failure names both widgets and no key is
    // pressed.
    if (!holder || (focus != holder && !holder->isAncestorOf(focus)))
        ADD_FAILURE() << "the key meant for " << (holder ? holder->objectName().toStdString() : "nothing")
                      << " would go to " << FocusHolder().toStdString();
    else
        Press(key, modifiers, times);
}

QString ProgramUnderTest::Text(const QString& control) const {
    // The first type that matches wins, in this order: line edit, label, combo box, button. A name
    // is looked up in every top-level window, not only in the main window.
    if (auto* box = FindControl<QLineEdit>(control)) return box->text();
    if (auto* label = FindControl<QLabel>(control)) return label->text();
    if (auto* combo = FindControl<QComboBox>(control)) return combo->currentText();
    if (auto* button = FindControl<QAbstractButton>(control)) return button->text();
    ADD_FAILURE() << "no control with a text named " << control.toStdString();
    return QString();
}

bool ProgramUnderTest::Enabled(const QString& control) const {
    // Actions are looked up only in the main window, and before widgets, so a menu item and a
    // widget with the same name resolve to the action.
    if (auto* action = Window().findChild<QAction*>(control)) return action->isEnabled();
    if (auto* widget = FindControl<QWidget>(control)) return widget->isEnabled();
    ADD_FAILURE() << "no control named " << control.toStdString();
    return false;
}

QString ProgramUnderTest::Status() const { return Text("lblStatus_0"); }

void ProgramUnderTest::Screenshot(const QString& fileName, QWidget* window) const {
    const QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    // With KAVARIN_SCREENSHOTS unset or empty, nothing is grabbed or written.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QWidget* target = window ? window : &Window();
    target->grab().save(QDir(folder).filePath(fileName));
}

}  // namespace kv::test
