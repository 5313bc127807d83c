/*
 * Builds a shown fire-run window for the window tests. Program state and the last fire run are
 * reset, then a new boundary unit is made and the window is created and shown. The settings and
 * logging commands are routed to the real dialog and logging functions. The lists and fields are
 * filled with one known set of crown, environment and spotting values, Anderson fuel model 2 is
 * added and selected, and a three-tree stand over two plots is put into the shared unit. Helpers
 * switch the inputs to fire-only mode and read controls by object name.
 */
#include "FireRunWindowFixture.h"
#include "app/services/FileHelpers.h"
#include "fire_run/ui/ShownFireRun.h"

#include <QTextEdit>
#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/services/ProgramObjects.h"
#include "app/services/ReportLists.h"
#include "fire_run/RunFixtures.h"
#include "fire_run/ui/FireRunCommands.h"
#include "fire_run/ui/FireRunState.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/ProgramState.h"
#include "model/BoundaryUnit.h"
#include "surface_fire/FuelModelList.h"

namespace kv::test {

namespace {

// Text not found in the list is set as edit text, which Qt shows only in an editable combo.
void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(text);
}

// Both ends are included: 1 to 59 gives 59 items.
void FillNumbers(QComboBox* combo, int from, int to) {
    combo->clear();
    for (int n = from; n <= to; ++n) combo->addItem(QString::number(n));
}

// The crown base is passed separately rather than derived from the ratio, so each caller keeps the
// two consistent.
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
    t.CutProportion = cut;
    t.CrownClass = crownClass;
    t.TreeOutput.CrownBaseHeight = crownBase;
    return t;
}

}  // namespace

FireRunWindowTest::FireRunWindowTest() {
    // Shared state is reset before the window is built, so nothing from an earlier test reaches
    // it.
    Program() = ProgramState{};
    LastFireRun() = FireRunState{};
    Shared().CurrentBoundaryUnit = std::make_unique<BoundaryUnit>();
    window = std::make_unique<frmKV2>();
    window->resize(1280, 800);
    window->show();
    frmKV2& w = *window;
    window->SetCommands(commands.Commands());
    // The lambdas capture the window by reference and stay valid only while the window lives.
    commands.ShowRunLogSettingsFake = [&w] {
        ShowRunLogSettings(w, [&w](const QString& path) { return ConfirmReplaceReportFile(&w, path); });
    };
    commands.LogFireBehaviorRunFake = [&w] { return LogShownFireRun(w); };

    // What start-up puts into the fire pages.
    LayOutReportList(w.lstView, FuelModelListColumns());
    LayOutReportList(w.lstTreeEffects, TreeEffectsListColumns());
    FillShading(w.cboShading);
    FillSpeciesSpot(w.cboSpeciesSpot);
    FillCanopyDownWind(w.cboCanopyDownWind);

    // Canopy values of the crown calculation.
    FillNumbers(w.cboCBHPlay, 1, 59);
    // Base 4 is chosen to match txtCBHUsed and the first canopy height.
    Choose(w.cboCBHPlay, "4");
    w.txtCBHUsed->setText("4");
    w.txtCanopyHeight[0]->setText("4");
    w.txtCanopyHeight[1]->setText("60");
    w.txtAvgCBD->setText("0.0125");
    Choose(w.findChild<QComboBox*>("cboCBDAdjust"), "0.800");
    w.txtCBDUsed->setText("0.01");

    // The environment, then its spotting twins.
    w.txt1HrFM->setText("4");
    w.txt10hrFM->setText("5");
    w.txt100hrFM->setText("6");
    w.txtHerbFM->setText("60");
    w.txtWoodyFM->setText("90");
    w.txtWS->setText("12");
    Choose(w.cboWindReduce, "0.3");
    w.txtMidFlameWind->setText("3.60");
    Choose(w.cboSlope[1], "0");
    w.txtTemp->setText("80");
    Choose(w.cboMoistContent, "100");
    w.txtHours->setText("2");

    w.chkCalcSpot->setChecked(true);
    w.txt1HrFMSpotIgnite->setText("4");
    w.txtTempSpotIgnite->setText("80");
    Choose(w.cboShading, "50");
    w.txtWSSpotIgnite->setText("20");
    w.txtTreeHeightSpotIgnite->setText("100");
    w.txtCoverHeightSpot->setText("60");
    w.cboCanopyDownWind->setCurrentIndex(0);
    w.cboSpeciesSpot->setCurrentIndex(1);
    w.txtDBHSpot->setText("20");
    w.txtTreesTorch->setText("1");

    AddFuelModel2(true);
    SetUpThreeTreeStand();
}

// The window is hidden and destroyed before the shared unit is released.
FireRunWindowTest::~FireRunWindowTest() {
    window->hide();
    window.reset();
    Shared().CurrentBoundaryUnit.reset();
}

void FireRunWindowTest::AddFuelModel2(bool select) {
    const FuelModelListRow texts = MakeFuelModelListRow(AndersonModel2(), 1);
    auto* item = new QTreeWidgetItem;
    // Each text of the fuel model row fills its column; addTopLevelItem gives the item to the tree
    // widget.
    for (int column = 0; column < static_cast<int>(texts.size()); ++column)
        item->setText(column, QString::fromStdString(texts[column]));
    window->lstView->addTopLevelItem(item);
    if (select) window->lstView->setCurrentItem(item);
}

void FireRunWindowTest::SetUpThreeTreeStand() {
    BoundaryUnit& unit = *Shared().CurrentBoundaryUnit;
    bplot& first = unit.Plots.Add("1");
    // Crown bases agree with the ratios: 130 - 130 x 0.54 = 59.8 ft, 90 x 0.6 = 54 ft and 40 x 0.7
    // = 28 ft.
    first.Trees.Add(TreeOf("1", "PSME", 24, 130, 0.54, 20, 0, "D", 130 - 130 * 0.54));
    first.Trees.Add(TreeOf("2", "PIPO", 14.5, 90, 0.4, 45.5, 0.5, "CD", 54));
    unit.Plots.Add("2").Trees.Add(TreeOf("3", "ABGR", 6, 40, 0.3, 150, 0, "S", 28));
}

// Turns on fire-only mode and gives the ceiling list 2 to 200, with 50 chosen to match the second
// canopy height. It also sets the base to "N/C", clears the average bulk density, picks the second
// crown-fraction method, turns spotting off and shortens the run to half an hour.
void FireRunWindowTest::SwitchToFireOnlyInputs() {
    frmKV2& w = *window;
    Program().FireOnlyMode = true;
    FillNumbers(w.cboCCHPlay, 2, 200);
    Choose(w.cboCCHPlay, "50");
    w.txtCanopyHeight[0]->setText("N/C");
    w.txtCanopyHeight[1]->setText("50");
    w.txtAvgCBD->clear();
    w.txtCBDUsed->setText("0.02");
    w.cboCFBMethod->setCurrentIndex(1);
    w.chkCalcSpot->setChecked(false);
    w.txtHours->setText("0.5");
}

QWidget* FireRunWindowTest::Control(const QString& name) const {
    return window->findChild<QWidget*>(name);
}

// qobject_cast of a missing control yields null, so an unknown name or a control of another type
// falls through to the failure and an empty string.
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
