#pragma once
// Kavarin started as main() starts it, in a program folder and settings
// store of the test's own, with scripted message boxes and file dialogs.
// Controls are found by their object names, as a user finds them by sight.
#include <memory>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/KavarinProgram.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

class QAction;
class QComboBox;

namespace kv {
class frmEntrance;
class frmKV2;
}

namespace kv::test {

class ProgramUnderTest : public ::testing::Test {
protected:
    // Each test starts from a clean program state (CleanProgramState.h).
    ProgramUnderTest();
    ~ProgramUnderTest() override;

    // Starts the program, lets the splash hand over, answers the Super User
    // question and starts a new inventory saved as `fileName` in the Data
    // folder. The main window is shown afterwards.
    frmKV2& StartWithNewProject(const QString& fileName = "Stand.kv3", bool superUser = false);
    // Starts the program without a project, as StartWithNewProject does, and
    // leaves it at the start dialog.
    frmEntrance& StartAtTheStartDialog(bool superUser = false);
    // Starts the program with a project file named on the command line.
    frmKV2& StartWithProject(const QString& path, bool superUser = false);
    // Closes the main window as the user does, answering "Save Changes?".
    void CloseMainWindow(MessageAnswer saveChanges);

    frmKV2& Window() const;
    QString Home() const { return settings.Home(); }
    QString DataFile(const QString& name) const { return Home() + "/Data/" + name; }

    // The control of the main window (or of another shown window) with this
    // object name; the test fails when there is none.
    template <class T>
    T* Control(const QString& name) const {
        T* found = FindControl<T>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }
    template <class T>
    T* FindControl(const QString& name) const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (T* found = top->objectName() == name ? qobject_cast<T*>(top) : top->findChild<T*>(name))
                return found;
        return nullptr;
    }

    // What a user does, through the mouse and the keyboard (see
    // support/UserInput.h): click a control where it is drawn, click into a
    // box and type (replacing its text), open a list and pick an entry by
    // keys, choose a menu item from its opened menu, click a toolbar key or
    // a tab. Each fails the test, saying why, when a user could not do it.
    void Click(const QString& control);
    void Click(QWidget* control);
    void Type(const QString& box, const QString& text);
    void Choose(const QString& list, const QString& entry);
    void Choose(QComboBox* list, const QString& entry);
    void Trigger(const QString& menuItem);
    void Key(const QString& toolbarKey);
    void ShowPage(const QString& tabs, int page);
    // The tabs of the pages that hold the control clicked, the outermost first.
    void ShowPagesOf(const QString& control);
    // Lists, grids and their headings: a click on a cell, on the first shown
    // cell of a row, on the heading of a section.
    void ClickCell(const QString& list, int row, int column);
    void ClickRow(const QString& list, int row);
    void ClickHeading(const QString& list, int section, Qt::Orientation = Qt::Horizontal);
    // A key pressed `times` times; it goes where the user's keys go. With a
    // control named, the control must hold the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = {}, int times = 1);
    void PressIn(QWidget* holder, int key, Qt::KeyboardModifiers modifiers = {}, int times = 1);
    // The text a box, label or list shows.
    QString Text(const QString& control) const;
    bool Enabled(const QString& control) const;

    // The last status line message.
    QString Status() const;
    // Saves a picture of the main window (or a named window) into the folder
    // named by KAVARIN_SCREENSHOTS, when set.
    void Screenshot(const QString& fileName, QWidget* window = nullptr) const;

    TemporarySettings settings;
    ScriptedDialogs dialogs;
    std::unique_ptr<KavarinProgram> program;

private:
    frmKV2& Start(const QStringList& arguments, bool superUser);
};

// Lets the event loop run for `ms` milliseconds.
void Pump(int ms = 0);

}  // namespace kv::test
