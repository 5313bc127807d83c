#pragma once
// A shown main window with the fire inputs typed into its boxes: fuel model
// 2 under a dry environment (1-h 4 %, 10-h 5 %, 100-h 6 %, herb 60 %,
// woody 90 %, 20-ft wind 12 mi/h reduced by 0.3), a canopy base of 4 ft
// under a 60 ft ceiling and a three-tree stand, spotting on. Dialogs are
// answered from a script; the program folder is a temporary one.
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <gtest/gtest.h>

#include "app/commands/FireRunCommandsImpl.h"
#include "main_window/frmKV2.h"
#include "support/FakeWindowCommands.h"
#include "support/ScriptedDialogs.h"

class QWidget;

namespace kv::test {

class FireRunWindowTest : public ::testing::Test {
protected:
    FireRunWindowTest();
    ~FireRunWindowTest() override;

    // The text of a box, label or combo box by object name.
    QString TextOf(const QString& name) const;
    // Boxes of the pages that are views, found by name as a user finds them.
    QLineEdit* Box(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QRadioButton* MaxDensityMethod() const { return window->findChild<QRadioButton*>("optCBDMethod_0"); }
    QWidget* Control(const QString& name) const;
    QAction* Key(const char* key) const;
    QString StatusText() const;

    // Puts the three trees into the current analysis area.
    void SetUpThreeTreeStand();
    // Adds the fuel model row to the list; selects it when asked.
    void AddFuelModel2(bool select);
    // Fire-only inputs: manual base 4 ft and ceiling 50 ft, bulk density
    // 0.02 typed, the exponential crown fraction burned, hours 0.5.
    void SwitchToFireOnlyInputs();

    // Sets a box's text as typing would (its change handlers run).
    void Type(const QString& name, const QString& text);

    TemporarySettings settings;
    ScriptedDialogs dialogs;
    // The program's fire commands over the window; the other commands are fakes.
    FakeWindowCommands commands;
    ProgramState program;  // the window's, so it outlives it
    std::unique_ptr<frmKV2> window;
    std::unique_ptr<FireRunCommandsImpl> fire;
};

}  // namespace kv::test
