/*
 * Supplies the fire-run fixture's setup and its control lookups. The constructor clears the saved
 * last fire run, shows a main window over a fresh boundary unit and points the fake command
 * table's fire entries at a real FireRunCommandsImpl. It then fills the lists that start-up fills
 * and types in the canopy, environment and spotting values, and ends by adding the fuel model row
 * and the three-tree stand. Helpers find widgets by object name. SwitchToFireOnlyInputs runs after
 * construction and changes the mode and several boxes in a fixed order.
 */
#include "FireRunWindowFixture.h"
#include "reports/ReportFile.h"
#include "support/NamedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "fire_run/FireRunState.h"
#include "fire_run/RunFixtures.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/ProgramState.h"
#include "main_window/views/ReportLists.h"
#include "model/BoundaryUnit.h"
#include "surface_fire/FuelModelList.h"
#include "window_conventions/FileHelpers.h"

namespace kv::test {

namespace {

// An exact, case-sensitive match is selected by index. Any other text goes into the edit field,
// which takes effect only on an editable combo box.
void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(text);
}

// Clears first so that a second fill does not duplicate entries. Both ends are included: 1 to 59
// gives 59 items, and 2 to 200 gives 199.
void FillNumbers(QComboBox* combo, int from, int to) {
    combo->clear();
    for (int n = from; n <= to; ++n) combo->addItem(QString::number(n));
}

tree TreeOf(const std::string& number, const std::string& code, double dbh, int16_t height,
            double crownRatio, double treesPerAcre, double cut, const std::string& crownClass,
            double crownBase) {
    tree t;
    t.TreeNum = number;
    t.SpeciesCode = code;
    t.DBH = dbh;
    t.Height = height;
    t.CrownRatio = crownRatio;
    t.TreesPerAcre = treesPerAcre;
    t.EditShares().CutProportion = cut;
    t.CrownClass = crownClass;
    t.TreeOutput.CrownBaseHeight = crownBase;
    return t;
}

}  // namespace

FireRunWindowTest::FireRunWindowTest() {
    // The last fire run is reset so that values from an earlier test do not carry into this one.
    LastFireRun() = FireRunState{};
    program.CurrentBoundaryUnit = std::make_unique<BoundaryUnit>();
    window = std::make_unique<frmKV2>(program);
    window->resize(1280, 800);
    window->show();
    frmKV2& w = *window;
    window->SetCommands(commands.Commands());
    // The fake entries below call back into this object. Their captured `this` stays valid while
    // the fixture owns `fire`.
    fire = std::make_unique<FireRunCommandsImpl>(w, commands);
    // Routes the replace prompt to the real confirmation, with the window as its parent.
    commands.ConfirmReplaceFileFake = [&w](const QString& path) { return ConfirmReplaceReportFile(&w, path); };
    commands.CalculateFireCommandFake = [this] { fire->CalculateFireCommand(); };
    commands.RerunFireBehaviorFake = [this] { fire->RerunFireBehavior(); };
    commands.UpdateFireSizeForHoursFake = [this] { fire->UpdateFireSizeForHours(); };
    commands.ShowRunLogSettingsFake = [this] { fire->ShowRunLogSettings(); };
    commands.LogFireBehaviorRunFake = [this] { return fire->LogFireBehaviorRun(); };

    // What start-up puts into the fire pages.
    LayOutReportList(NamedControl<QTreeWidget>(w, "lstView"), FuelModelListColumns());
    FillShading(NamedControl<QComboBox>(w, "cboShading"));
    FillSpeciesSpot(NamedControl<QComboBox>(w, "cboSpeciesSpot"));
    FillCanopyDownWind(NamedControl<QComboBox>(w, "cboCanopyDownWind"));

    // Canopy values of the crown calculation.
    FillNumbers(NamedControl<QComboBox>(w, "cboCBHPlay"), 1, 59);
    // The base height of 4 is kept alike in the play list, the used box and the manual canopy box.
    Choose(NamedControl<QComboBox>(w, "cboCBHPlay"), "4");
    NamedControl<QLineEdit>(w, "txtCBHUsed")->setText("4");
    Box("txtCanopyHeight_0")->setText("4");
    Box("txtCanopyHeight_1")->setText("60");
    Box("txtAvgCBD")->setText("0.0125");
    // The used density follows from the area density and the adjustment: 0.0125 × 0.800 = 0.01.
    Choose(NamedControl<QComboBox>(w, "cboCBDAdjust"), "0.800");
    NamedControl<QLineEdit>(w, "txtCBDUsed")->setText("0.01");

    // The environment, then its spotting twins.
    NamedControl<QLineEdit>(w, "txt1HrFM")->setText("4");
    NamedControl<QLineEdit>(w, "txt10hrFM")->setText("5");
    NamedControl<QLineEdit>(w, "txt100hrFM")->setText("6");
    NamedControl<QLineEdit>(w, "txtHerbFM")->setText("60");
    NamedControl<QLineEdit>(w, "txtWoodyFM")->setText("90");
    NamedControl<QLineEdit>(w, "txtWS")->setText("12");
    Choose(NamedControl<QComboBox>(w, "cboWindReduce"), "0.3");
    // The midflame wind matches the 20-ft wind times the reduction: 12 × 0.3 = 3.60.
    NamedControl<QLineEdit>(w, "txtMidFlameWind")->setText("3.60");
    Choose(NamedControl<QComboBox>(w, "cboSlope_1"), "0");
    NamedControl<QLineEdit>(w, "txtTemp")->setText("80");
    Choose(NamedControl<QComboBox>(w, "cboMoistContent"), "100");
    Type("txtHours", "2");

    NamedControl<QCheckBox>(w, "chkCalcSpot")->setChecked(true);
    // The spotting twins repeat the environment's 1-h moisture (4) and temperature (80).
    NamedControl<QLineEdit>(w, "txt1HrFMSpotIgnite")->setText("4");
    NamedControl<QLineEdit>(w, "txtTempSpotIgnite")->setText("80");
    Choose(NamedControl<QComboBox>(w, "cboShading"), "50");
    NamedControl<QLineEdit>(w, "txtWSSpotIgnite")->setText("20");
    NamedControl<QLineEdit>(w, "txtTreeHeightSpotIgnite")->setText("100");
    NamedControl<QLineEdit>(w, "txtCoverHeightSpot")->setText("60");
    NamedControl<QComboBox>(w, "cboCanopyDownWind")->setCurrentIndex(0);
    NamedControl<QComboBox>(w, "cboSpeciesSpot")->setCurrentIndex(1);
    NamedControl<QLineEdit>(w, "txtDBHSpot")->setText("20");
    NamedControl<QLineEdit>(w, "txtTreesTorch")->setText("1");

    AddFuelModel2(true);
    SetUpThreeTreeStand();
}

FireRunWindowTest::~FireRunWindowTest() {
    // The window is hidden before it is released, and the unit it was built over goes only after
    // the window.
    window->hide();
    window.reset();
    program.CurrentBoundaryUnit.reset();
}

void FireRunWindowTest::AddFuelModel2(bool select) {
    // The row is built for list position 1, and each of its column texts is copied into the item.
    const FuelModelListRow texts = MakeFuelModelListRow(AndersonModel2(), 1);
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < static_cast<int>(texts.size()); ++column)
        item->setText(column, QString::fromStdString(texts[column]));
    // The tree widget takes ownership of the new item.
    NamedControl<QTreeWidget>(*window, "lstView")->addTopLevelItem(item);
    // Without `select` the row is listed but nothing is current.
    if (select) NamedControl<QTreeWidget>(*window, "lstView")->setCurrentItem(item);
}

void FireRunWindowTest::SetUpThreeTreeStand() {
    BoundaryUnit& unit = *program.CurrentBoundaryUnit;
    bplot& first = unit.Plots.Add("1");
    // Plot "1" holds trees 1 and 2; tree 2 has half its trees cut. Plot "2" holds tree 3 alone.
    first.Trees.Add(TreeOf("1", "PSME", 24, 130, 0.54, 20, 0, "D", 130 - 130 * 0.54));
    first.Trees.Add(TreeOf("2", "PIPO", 14.5, 90, 0.4, 45.5, 0.5, "CD", 54));
    unit.Plots.Add("2").Trees.Add(TreeOf("3", "ABGR", 6, 40, 0.3, 150, 0, "S", 28));
}

void FireRunWindowTest::SwitchToFireOnlyInputs() {
    frmKV2& w = *window;
    // The mode is set before the boxes change, so any handler they trigger sees fire-only mode.
    program.FireOnlyMode = true;
    // The ceiling play list runs from 2 to 200, and 50 is chosen to match the manual ceiling typed
    // below.
    FillNumbers(NamedControl<QComboBox>(w, "cboCCHPlay"), 2, 200);
    Choose(NamedControl<QComboBox>(w, "cboCCHPlay"), "50");
    // The area density first: its change works the values used out again
    // (from the base height shown), before the canopy page and the density
    // typed by hand take their fire-only values.
    Box("txtAvgCBD")->clear();
    Box("txtCanopyHeight_0")->setText("N/C");
    Box("txtCanopyHeight_1")->setText("50");
    NamedControl<QLineEdit>(w, "txtCBDUsed")->setText("0.02");
    {
        // Set up without the rerun a user's choice of the method makes.
        auto* method = w.findChild<QComboBox*>("cboCFBMethod");
        // The blocker lifts when the braces close, so only this index change goes unsignalled.
        const QSignalBlocker quiet(method);
        method->setCurrentIndex(1);
    }
    // With spotting off, the spotting values are left out of the checks.
    NamedControl<QCheckBox>(w, "chkCalcSpot")->setChecked(false);
    Type("txtHours", "0.5");
}

void FireRunWindowTest::Type(const QString& name, const QString& text) {
    QLineEdit* box = window->findChild<QLineEdit*>(name);
    // A failed assertion here returns from Type only, and the test itself goes on.
    ASSERT_TRUE(box) << name.toStdString();
    box->setText(text);
}

QWidget* FireRunWindowTest::Control(const QString& name) const {
    // The search covers all descendants and returns null when no widget has the name.
    return window->findChild<QWidget*>(name);
}

// A missing widget or an unsupported kind records a non-fatal failure and yields an empty string,
// so the test goes on to its other checks.
QString FireRunWindowTest::TextOf(const QString& name) const {
    QWidget* control = Control(name);
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    ADD_FAILURE() << "no text control " << name.toStdString();
    return QString();
}

QAction* FireRunWindowTest::Key(const char* key) const { return window->barMain->button(key); }

QString FireRunWindowTest::StatusText() const { return window->lblStatus[0]->text(); }

}  // namespace kv::test
