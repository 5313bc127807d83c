#pragma once
// A shown main window with the surface fire dialogs installed, scripted
// dialogs and fresh program state; a modal step drives the dialog opened next.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/commands/SurfaceFireAssistantsImpl.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "support/FakeWindowCommands.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv::test {

template <typename T = QWidget>
T* Child(QDialog& dialog, const char* name) {
    T* child = dialog.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

inline QString BoxText(QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name)->text(); }

// A mouse click on the dialog's button where it is drawn.
inline void Click(QDialog& dialog, const char* name) { Click(Child<QAbstractButton>(dialog, name)); }

// The window's buttons open the program's assistants; the fire behaviour
// reruns they ask for are counted.
class AssistantCommands : public FakeWindowCommands {
public:
    std::unique_ptr<SurfaceFireAssistantsImpl> assistants;

    MainWindowCommands Commands() {
        MainWindowCommands c = FakeWindowCommands::Commands();
        return {c.project, c.crownRun, c.fireRun, *assistants, c.reports, c.import, c.program, c.notes};
    }
};

class SurfaceFireDialogTest : public ::testing::Test {
protected:
    SurfaceFireDialogTest() {
        window = std::make_unique<frmKV2>(program);
        window->resize(1280, 800);
        window->show();
        commands.assistants = std::make_unique<SurfaceFireAssistantsImpl>(*window, commands);
        commands.RerunFireBehaviorFake = [this] { ++fireRuns; };
        window->SetCommands(commands.Commands());
    }
    ~SurfaceFireDialogTest() override {
        window->hide();
        window.reset();
    }
    // Opens the dialog of `button` and runs `step` on it while it is shown.
    void Open(QPushButton* button, std::function<void(QDialog&)> step) {
        dialogs.modalSteps.push_back(std::move(step));
        ShowPagesOf(button);
        Click(button);
        ASSERT_TRUE(dialogs.modalSteps.empty()) << "no dialog was opened";
    }

    TemporarySettings settings;
    ScriptedDialogs dialogs;
    AssistantCommands commands;
    ProgramState program;  // the window's, so it outlives it
    std::unique_ptr<frmKV2> window;
    int fireRuns = 0;
};

}  // namespace kv::test
