// The fuel model the fire runs in, through the program as its users start
// it: a new project applies its first model and runs in it; a set and its
// categories fill the list, and a reload keeps the applied model while the
// list holds it; the loading sources fill the current surface fuel profile;
// without a tree list the fuel-bed depth is offered.
#include <QFile>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>

#include "FirePagesFixture.h"
#include "common/Numbers.h"
#include "main_window/ProgramState.h"
#include "main_window/commands/CrownRunCommands.h"
#include "main_window/commands/MainWindowCommands.h"
#include "support/UserInput.h"
#include "surface_fire/ui/frmDDWSelect.h"

namespace kv::test {
namespace {

class FuelModelChoice : public FirePages {
protected:
    // "Use an External Data Source": a model of a built-in set taken as the
    // current surface fuel profile.
    void TakeBuiltInModelAsSource(const QString& set, const QString& line) {
        bool opened = false;
        dialogs.modalSteps.push_back([&](QDialog& d) {
            auto* dialog = qobject_cast<frmDDWSelect*>(&d);
            ASSERT_NE(dialog, nullptr) << "not the loading sources";
            opened = true;
            Choose(dialog->cboType, set);
            const QList<QListWidgetItem*> found = dialog->lstModels->findItems(line, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            ClickItem(dialog->lstModels, dialog->lstModels->model()->index(dialog->lstModels->row(found.front()), 0));
            Click(dialog->cmdAccept);
        });
        Click("cmdDDW");
        ASSERT_TRUE(opened);
    }
};

QString ShownName(const QTreeWidgetItem& row) {
    const QString text = row.text(0);
    return text.startsWith("d: ") ? text.mid(3) : text;
}

// Mended: a new project named the list's first model while none was
// applied, and its first run stopped with "Please Select Fuel Model".
TEST_F(FuelModelChoice, ANewProjectRunsInItsFirstModel) {
    StartWithNewProject("Fresh.kv3");
    EXPECT_EQ(Control<QTabWidget>("tabMain")->currentIndex(), 0);
    EXPECT_EQ(Text("txt1HrFMSpotIgniteRef"), "1");
    const QTreeWidgetItem* first = ModelList()->topLevelItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(Window().SurfaceFuel().AppliedModelId(), first->text(2));
    EXPECT_EQ(Text("lblModelSelected_0"), ShownName(*first));
    EXPECT_EQ(Text("lblModelSelected_1"), ShownName(*first));
    EXPECT_EQ(Text("txtFMSurf_1"), first->text(4));  // its depth

    // No trees: the canopy values are entered by hand, and the fire runs.
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
    Trigger("mnuCalculateCrown");
    ASSERT_TRUE(Window().State().FireOnlyMode);
    ShowPagesOf("txtCBDUsed");
    Type("txtCBDUsed", "0.01");
    CalculateFire();
    EXPECT_EQ(Status(), "");
    ASSERT_TRUE(RequestShown().fuelModel);
    EXPECT_EQ(RequestShown().fuelModel->FuelModelID, first->text(2).toStdString());
    EXPECT_FALSE(Text("txtROS").isEmpty());
}

// A set chosen shows its own models; a category unticked takes its models
// off the list. The model applied stays applied while the list holds it;
// when the list loses it nothing is applied and both pages say so. Every
// reload leaves the fire to be calculated again.
TEST_F(FuelModelChoice, ASetAndItsCategoriesFillTheListAndKeepTheAppliedModel) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    Choose("cboFuelModelSet", FuelModelSet1982Name);
    ASSERT_EQ(ModelList()->topLevelItemCount(), 13);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(ModelList()->topLevelItem(i)->text(2), QString::number(i + 1));
    ClickModel("2");
    CalculateFire();

    Tick("chkFMDisplay_4", false);  // slash: models 11 to 13
    EXPECT_EQ(ModelList()->topLevelItemCount(), 10);
    EXPECT_EQ(Window().SurfaceFuel().AppliedModelId(), "2");
    EXPECT_TRUE(ModelRow("2")->isSelected());
    EXPECT_EQ(Text("lblModelSelected_0"), "2 - Timber (grass and understory)");
    EXPECT_EQ(Text("lblModelSelected_1"), Text("lblModelSelected_0"));
    EXPECT_TRUE(FireNeeded());
    CalculateFire();

    Tick("chkFMDisplay_1", false);  // grass: models 1 to 3
    EXPECT_EQ(ModelList()->topLevelItemCount(), 7);
    EXPECT_EQ(ModelRow("2"), nullptr);
    EXPECT_FALSE(Window().SurfaceFuel().AppliedModelId());
    EXPECT_EQ(Text("lblModelSelected_0"), "Please Select Fuel Model");
    EXPECT_EQ(Text("lblModelSelected_1"), "Please Select Fuel Model");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(Text(QString("txtFMSurf_%1").arg(i)), "") << i;
    EXPECT_TRUE(FireNeeded());
    Key("CalcFire");
    EXPECT_TRUE(Status().contains("Please Select Fuel Model")) << Status().toStdString();
    EXPECT_TRUE(FireNeeded());

    // The model clicked in another set is the one the next run uses.
    Choose("cboFuelModelSet", FuelModelSet2005Name);
    EXPECT_EQ(ModelRow("GR01"), nullptr);  // grass stays unticked
    ASSERT_NE(ModelRow("TL03"), nullptr);
    ClickModel("TL03");
    CalculateFire();
    EXPECT_EQ(Shown().surface.rateOfSpread, RunOf(RequestShown()).surface.rateOfSpread);
    EXPECT_EQ(RequestShown().fuelModel->FuelModelID, "TL03");
}

// "Use an External Data Source" opens the loading sources; the model taken
// from a built-in set fills the current profile and names its source, and
// the totals add it to what the crowns leave. Clear takes it back out but
// for the live loads.
TEST_F(FuelModelChoice, TheLoadingSourcesFillTheCurrentProfile) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    const double crownTenHour = Text("txtKVSurf_4").toDouble();
    TakeBuiltInModelAsSource(FuelModelSet1982Name, "8 - Closed timber litter");
    EXPECT_EQ(Text("txtDDWPCFile"), "FBPS: 8 - Closed timber litter");
    const std::pair<const char*, double> loads[] = {
        {"txtDDWSurf_1", 0.2}, {"txtDDWSurf_3", 1.5}, {"txtDDWSurf_4", 1}, {"txtDDWSurf_5", 2.5}};
    for (auto [box, load] : loads) EXPECT_EQ(Text(box).toDouble(), load) << box;
    EXPECT_EQ(Text("txtDDWSurf_0"), "5.00");
    EXPECT_EQ(Text("txtTotSurf_4"), QString::fromStdString(FormatNumber(crownTenHour + 1, "####0.00")));
    EXPECT_TRUE(Enabled("cmdSmartFind"));
    EXPECT_EQ(Text("cmdSmartFind"), "Suggest Fuel Models");

    Click("cmdClear");
    EXPECT_EQ(Text("txtDDWPCFile"), "None");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Text(QString("txtDDWSurf_%1").arg(i)), "0") << i;
    EXPECT_EQ(Text("txtDDWSurf_0"), "0.00");
    EXPECT_EQ(Text("txtTotSurf_4"), QString::fromStdString(FormatNumber(crownTenHour, "####0.00")));
}

// Mended: a model of a built-in set taken as the source read "FBPS: 4 -
// Chaparral", and "Area: None, File: 4 - Chaparral" once the project was
// saved and opened again. It reads one way.
TEST_F(FuelModelChoice, ABuiltInSourceIsNamedTheSameAfterTheProjectIsOpenedAgain) {
    OpenAndCalculateCrown();
    ShowFirePage(kSurfaceFuelPage);
    TakeBuiltInModelAsSource(FuelModelSet1982Name, "4 - Chaparral");
    EXPECT_EQ(Text("txtDDWPCFile"), "FBPS: 4 - Chaparral");
    Trigger("mnuSave");
    dialogs.answers.push_back(MessageAnswer::No);  // "Save Changes?", should it ask
    dialogs.files.push_back({DataFile("Ridge.kv3"), QString()});
    Trigger("mnuOpen");
    EXPECT_EQ(Text("txtDDWPCFile"), "FBPS: 4 - Chaparral");
    EXPECT_EQ(Text("txtDDWSurf_1"), "6.00");  // the model's depth came back with it
}

// Canopy values entered by hand: the total row takes the profile's own
// depth, and "!" offers the depth worked out from the 10-hr load; Yes puts
// it into the total row, No leaves the row as it was.
TEST_F(FuelModelChoice, TheSuggestedFuelbedDepthIsOfferedWithoutATreeList) {
    StartWithNewProject("ByHand.kv3");
    dialogs.answers.push_back(MessageAnswer::Yes);  // "... enter canopy values manually?"
    Trigger("mnuCalculateCrown");
    ASSERT_TRUE(Window().State().FireOnlyMode);
    ShowFirePage(kSurfaceFuelPage);
    EXPECT_FALSE(Control<QPushButton>("cmdSuggestFBD")->isVisible());
    Type("txtDDWSurf_1", "0.4");
    Type("txtDDWSurf_4", "2");
    EXPECT_EQ(Text("txtTotSurf_1"), "0.40");
    ASSERT_TRUE(Control<QPushButton>("cmdSuggestFBD")->isVisible());
    const double suggested = Window().Commands().crownRun.SuggestedFuelbedDepth();
    ASSERT_GT(suggested, 0);

    dialogs.answers.push_back(MessageAnswer::No);
    Click("cmdSuggestFBD");
    EXPECT_EQ(dialogs.messages.back().text,
              "Suggested fuel bed depth = " + QString::fromStdString(GeneralNumberText(suggested)) +
                  "\rPress Yes to accept.");
    EXPECT_EQ(dialogs.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(Text("txtTotSurf_1"), "0.40");
    dialogs.answers.push_back(MessageAnswer::Yes);
    Click("cmdSuggestFBD");
    EXPECT_EQ(Text("txtTotSurf_1"), QString::fromStdString(FormatNumber(suggested, "####0.00")));
}

// Mended: without the fuel model program, "Manage Fuel Models" said so and
// left the set list as it was, so a set the user had added to the file was
// not offered until a project was opened again. The sets are read again
// whatever the program's outcome, from the menu and from the preferences.
TEST_F(FuelModelChoice, ManageFuelModelsReadsTheSetsAgainWithoutTheProgram) {
    OpenAndCalculateCrown();
    auto writeUserSet = [this](const QString& name) {
        QFile file(Home() + "/MyFuelModels.TMX");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("\"[FuelModelSet:" + name + ",Count:1]\"\r\n"
                    "\"M1\",\"Mine\",1,1,0,0,0,0,2000,0,0,.25,8000,8000,8000,3,1\r\n"
                    "\"[End]\"\r\n").toLatin1());
    };
    auto setNames = [this] {
        QStringList names;
        auto* sets = Control<QComboBox>("cboFuelModelSet");
        for (int i = 0; i < sets->count(); ++i) names << sets->itemText(i);
        return names;
    };
    writeUserSet("Ridge Sets");
    Trigger("mnuManageFM");
    EXPECT_EQ(dialogs.messages.back().text, "No fuel model program is installed.");
    EXPECT_TRUE(setNames().contains("Ridge Sets")) << setNames().join(", ").toStdString();

    writeUserSet("Valley Sets");
    QStringList namesAfter;
    dialogs.modalSteps.push_back([&](QDialog& preferences) {
        ASSERT_EQ(preferences.objectName(), "frmPrefer");
        QTest::mouseClick(preferences.findChild<QPushButton*>("cmdManageFMs"), Qt::LeftButton);
        Pump();
        namesAfter = setNames();
        QTest::mouseClick(preferences.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    });
    Trigger("mnuPreferences");
    EXPECT_EQ(dialogs.messages.back().text, "No fuel model program is installed.");
    EXPECT_TRUE(namesAfter.contains("Valley Sets")) << namesAfter.join(", ").toStdString();
    EXPECT_FALSE(namesAfter.contains("Ridge Sets"));
}

}  // namespace
}  // namespace kv::test
