#include "ProgramUnderTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>

#include "main_window/KeyedToolBar.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "startup/frmEntrance.h"
#include "startup/frmSplash.h"

namespace kv::test {

void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

ProgramUnderTest::ProgramUnderTest() = default;

ProgramUnderTest::~ProgramUnderTest() {
    if (program && program->MainWindow()) program->MainWindow()->hide();  // leaves without questions
    program.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    Pump();
}

frmKV2& ProgramUnderTest::Start(const QStringList& arguments, bool superUser) {
    program = std::make_unique<KavarinProgram>(arguments, QDir::currentPath());
    dialogs.answers.push_front(superUser ? MessageAnswer::Yes : MessageAnswer::No);  // "Enable Super User Mode?"
    EXPECT_TRUE(program->Start());
    // A key on the splash hands over at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(w); splash && splash->isVisible())
            QTest::keyClick(splash, Qt::Key_Space);
    Pump();
    return Window();
}

frmKV2& ProgramUnderTest::StartWithNewProject(const QString& fileName, bool superUser) {
    dialogs.files.push_back({DataFile(fileName), QString()});
    frmKV2& window = Start({}, superUser);
    auto* entrance = FindControl<frmEntrance>("frmEntrance");
    EXPECT_NE(entrance, nullptr) << "the start dialog did not show";
    if (entrance) {
        QTest::mouseClick(entrance->cmdContinue, Qt::LeftButton);
        Pump();
    }
    EXPECT_TRUE(window.isVisible()) << "the main window did not show";
    return window;
}

frmKV2& ProgramUnderTest::StartWithProject(const QString& path, bool superUser) {
    frmKV2& window = Start({path}, superUser);
    EXPECT_TRUE(window.isVisible()) << "the main window did not show";
    return window;
}

void ProgramUnderTest::CloseMainWindow(MessageAnswer saveChanges) {
    dialogs.answers.push_back(saveChanges);
    Window().close();
    Pump();
}

frmKV2& ProgramUnderTest::Window() const {
    frmKV2* window = program ? program->MainWindow() : nullptr;
    if (!window) throw std::runtime_error("the main window is not loaded");
    return *window;
}

void ProgramUnderTest::Click(const QString& button) {
    if (auto* b = Control<QAbstractButton>(button)) {
        EXPECT_TRUE(b->isEnabled()) << button.toStdString() << " is disabled";
        b->click();
    }
    Pump();
}

void ProgramUnderTest::Type(const QString& box, const QString& text) {
    QWidget* target = nullptr;
    if (auto* combo = FindControl<QComboBox>(box); combo && combo->isEditable()) target = combo->lineEdit();
    if (!target) target = Control<QLineEdit>(box);
    if (!target) return;
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
    Pump();
}

void ProgramUnderTest::Choose(const QString& list, const QString& entry) {
    auto* combo = Control<QComboBox>(list);
    if (!combo) return;
    const int index = combo->findText(entry);
    EXPECT_GE(index, 0) << list.toStdString() << " has no entry " << entry.toStdString();
    if (index < 0) return;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    Pump();
}

void ProgramUnderTest::Trigger(const QString& menuItem) {
    auto* action = Window().findChild<QAction*>(menuItem);
    ASSERT_NE(action, nullptr) << "no menu item " << menuItem.toStdString();
    EXPECT_TRUE(action->isEnabled()) << menuItem.toStdString() << " is disabled";
    action->trigger();
    Pump();
}

void ProgramUnderTest::Key(const QString& toolbarKey) {
    QAction* key = Window().barMain->button(toolbarKey);
    ASSERT_NE(key, nullptr) << "no toolbar key " << toolbarKey.toStdString();
    EXPECT_TRUE(key->isEnabled()) << toolbarKey.toStdString() << " is disabled";
    key->trigger();
    Pump();
}

void ProgramUnderTest::ShowPage(const QString& tabs, int page) {
    if (auto* widget = Control<QTabWidget>(tabs)) widget->setCurrentIndex(page);
    Pump();
}

QString ProgramUnderTest::Text(const QString& control) const {
    if (auto* box = FindControl<QLineEdit>(control)) return box->text();
    if (auto* label = FindControl<QLabel>(control)) return label->text();
    if (auto* combo = FindControl<QComboBox>(control)) return combo->currentText();
    if (auto* button = FindControl<QAbstractButton>(control)) return button->text();
    ADD_FAILURE() << "no control with a text named " << control.toStdString();
    return QString();
}

bool ProgramUnderTest::Enabled(const QString& control) const {
    if (auto* action = Window().findChild<QAction*>(control)) return action->isEnabled();
    if (auto* widget = FindControl<QWidget>(control)) return widget->isEnabled();
    ADD_FAILURE() << "no control named " << control.toStdString();
    return false;
}

QString ProgramUnderTest::Status() const { return Text("lblStatus_0"); }

void ProgramUnderTest::Screenshot(const QString& fileName, QWidget* window) const {
    const QString folder = qEnvironmentVariable("KAVARIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QWidget* target = window ? window : &Window();
    target->grab().save(QDir(folder).filePath(fileName));
}

}  // namespace kv::test
