// After the fuel model program has run, the main window's set list and fuel
// model list are loaded again from the built-in sets and the user's file.
#include "main_window/ProgramState.h"
#include "support/NamedControl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/FuelModelSets.h"
#include "main_window/frmKV2.h"
#include "support/ScriptedDialogs.h"
#include "surface_fire/FuelModels.h"

namespace kv {
namespace {

TEST(ReloadFuelModelSets, RefillsTheSetListAndShowsTheSet) {
    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    ProgramState program;
    frmKV2 window(program);
    test::NamedControl<QComboBox>(window, "cboFuelModelSet")->clear();
    // No set named: the stored default "TMK Master", which no set bears.
    ReloadFuelModelSets(window);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_GT(test::NamedControl<QComboBox>(window, "cboFuelModelSet")->count(), 1);
    EXPECT_EQ(test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount(), 0);

    test::NamedControl<QComboBox>(window, "cboFuelModelSet")->setCurrentIndex(1);
    const QString second = test::NamedControl<QComboBox>(window, "cboFuelModelSet")->currentText();
    ReloadFuelModelSets(window);
    EXPECT_EQ(test::NamedControl<QComboBox>(window, "cboFuelModelSet")->currentText(), second);
    ASSERT_GT(test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount(), 0);
    ASSERT_NE(CurrentFuelModels(), nullptr);
    EXPECT_EQ(test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount(), CurrentFuelModels()->Count());

    // Filtered by the category boxes of the window.
    const int all = test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount();
    for (int code = 1; code <= 4; ++code) test::NamedControl<QCheckBox>(window, ("chkFMDisplay_" + std::to_string(code)).c_str())->setChecked(false);
    ReloadFuelModelSets(window);
    EXPECT_LT(test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount(), all);
}

void WriteUserSets(const QString& home, const QStringList& names) {
    QFile file(QDir(home).filePath("MyFuelModels.TMX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& name : names)
        file.write(("\"[FuelModelSet:" + name + ",Count:1]\"\r\n"
                    "\"U1\",\"User model\",1,2,1,0.5,0,0,2000,0,0,.15,8000,8000,8000,1,1\r\n").toUtf8());
    file.write("\"[End]\"\r\n");
}

// After the fuel model program: the set names are listed anew and the set at
// the position chosen before is loaded; when the program deleted sets so
// that the position no longer exists, the first set is.
TEST(ReloadFuelModelSets, AfterTheirProgramTheSetAtTheSamePositionIsLoaded) {
    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    ProgramState program;
    frmKV2 window(program);
    auto* sets = test::NamedControl<QComboBox>(window, "cboFuelModelSet");
    auto* list = test::NamedControl<QTreeWidget>(window, "lstView");
    WriteUserSets(store.Home(), {"North Set", "South Set"});
    ReloadFuelModelSets(window);
    ASSERT_EQ(sets->count(), 5);
    sets->setCurrentIndex(4);
    ReloadFuelModelSets(window);
    ASSERT_EQ(sets->currentText(), "South Set");

    WriteUserSets(store.Home(), {"North Set", "West Set"});  // South renamed
    ReloadFuelModelSetsAfterTheirProgram(window);
    EXPECT_EQ(sets->count(), 5);
    EXPECT_EQ(sets->currentText(), "West Set");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(2), "U1");

    WriteUserSets(store.Home(), {"North Set"});  // the position is gone
    ReloadFuelModelSetsAfterTheirProgram(window);
    EXPECT_EQ(sets->count(), 4);
    EXPECT_EQ(sets->currentIndex(), 0);
    EXPECT_EQ(list->topLevelItemCount(), 164);  // the master set
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ReloadFuelModelSets, AnUnreadableUserSetIsReportedAndChangesNothing) {
    test::TemporarySettings store;
    test::ScriptedDialogs dialogs;
    ProgramState program;
    frmKV2 window(program);
    ReloadFuelModelSets(window);
    test::NamedControl<QComboBox>(window, "cboFuelModelSet")->setCurrentIndex(0);
    ReloadFuelModelSets(window);
    const int sets = test::NamedControl<QComboBox>(window, "cboFuelModelSet")->count();
    const int rows = test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount();
    const auto models = CurrentFuelModels();

    QFile file(QDir(store.Home()).filePath("MyFuelModels.TMX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A model with a field that is not a number.
    file.write("\"[FuelModelSet:Broken Set,Count:1]\"\r\n"
               "\"X1\",\"bad\",.4,\"2\",two,0,0,0,2000,0,0,.15,8000,8000,8000,1,1\r\n\"[End]\"\r\n");
    file.close();
    test::NamedControl<QComboBox>(window, "cboFuelModelSet")->addItem("Broken Set");
    test::NamedControl<QComboBox>(window, "cboFuelModelSet")->setCurrentText("Broken Set");
    ReloadFuelModelSets(window);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(test::NamedControl<QTreeWidget>(window, "lstView")->topLevelItemCount(), rows);
    EXPECT_EQ(test::NamedControl<QComboBox>(window, "cboFuelModelSet")->count(), sets + 1);
    EXPECT_EQ(CurrentFuelModels(), models);
}

}  // namespace
}  // namespace kv
