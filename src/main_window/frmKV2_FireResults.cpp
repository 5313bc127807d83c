// "Fire Behavior Results" and "Fire Effects": the display boxes that the fire
// behaviour run writes, the crown fire choices beside them, and the effects.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "main_window/Controls.h"
#include "main_window/KvTabWidget.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CanopyView.h"

namespace kv {

using namespace controls;

namespace {

void AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* box,
            QWidget* extra = nullptr, bool wrap = true) {
    auto* label = Caption(caption);
    label->setWordWrap(wrap);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
}

// A box that the fire behaviour run shows only in Super User Mode.
QLineEdit* HiddenDisplay(const QString& name, const QString& caption) {
    QLineEdit* box = Display(name);
    box->setToolTip(caption);
    box->hide();
    return box;
}

QLabel* ComparisonMark(const QString& name) {
    QLabel* mark = Caption(QString(), name);
    mark->setAlignment(Qt::AlignCenter);
    mark->setMinimumWidth(16);
    return mark;
}

}  // namespace

QWidget* frmKV2::BuildFireResultsTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabFireBehaviorResults");

    // Surface fire behaviour.
    auto* surface = Frame("freSurfaceFire", "Surface Fire Behavior");
    lblModelSelected[1] = Caption(" Fuel Model: XXX", ArrayName("lblModelSelected", 1));
    lblModelSelected[1]->setWordWrap(true);
    txtROS = Display("txtROS");
    txtFLI[0] = Display(ArrayName("txtFLI", 0));
    txtFlameLen[0] = Display(ArrayName("txtFlameLen", 0));
    txtWSMet = Display("txtWSMet");
    txtHPUA = HiddenDisplay("txtHPUA", "Heat per Unit Area (btu/ft2)");
    txtROSSA = HiddenDisplay("txtROSSA", "Rate of Spread");
    txtROSInit = HiddenDisplay("txtROSInit", "Initial Rate of Spread");
    auto* surfaceGrid = new QGridLayout(surface);
    surfaceGrid->addWidget(lblModelSelected[1], 0, 0, 1, 3);
    AddRow(surfaceGrid, 1, "Rate of Spread (ch/hr)", txtROS);
    AddRow(surfaceGrid, 2, "Fireline Intensity (btu/ft/sec)", txtFLI[0]);
    AddRow(surfaceGrid, 3, "Flame Length (ft)", txtFlameLen[0]);
    AddRow(surfaceGrid, 4, "Max Wind Speed Met?", txtWSMet);
    auto* hidden = new QHBoxLayout;
    for (QLineEdit* box : {txtHPUA, txtROSSA, txtROSInit}) hidden->addWidget(box);
    surfaceGrid->addLayout(hidden, 5, 0, 1, 3);
    surfaceGrid->setColumnStretch(0, 1);

    // Resultant fire.
    auto* resultant = Frame("freResultantFire", "Resultant Fire Spread and Type");
    txtFireType = Display("txtFireType");
    txtFireType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtFireType->setMaximumWidth(QWIDGETSIZE_MAX);
    txtFireROS = Display("txtFireROS");
    txtCanopyFireFlameLen = Display("txtCanopyFireFlameLen");
    txtCanopyFLI = HiddenDisplay("txtCanopyFLI", "Fireline Intensity (btu/ft/sec)");
    txtFirePower = Display("txtFirePower");
    txtWindPower = Display("txtWindPower");
    auto* resultGrid = new QGridLayout(resultant);
    AddRow(resultGrid, 0, "Fire Type", txtFireType);
    AddRow(resultGrid, 1, "Rate of Spread (ch/hr)", txtFireROS);
    AddRow(resultGrid, 2, "Flame Length (ft)", txtCanopyFireFlameLen, txtCanopyFLI);
    AddRow(resultGrid, 3, "Power of the Fire", txtFirePower);
    AddRow(resultGrid, 4, "Power of the Wind", txtWindPower);
    resultGrid->setColumnStretch(0, 1);

    // Spotting results.
    auto* spotting = Frame("freSpottingResults", "Spotting ");
    txtSpotDistSurf = Display("txtSpotDistSurf");
    txtSpotDistTrees = Display("txtSpotDistTrees");
    txtProbIgnite = Display("txtProbIgnite");
    auto* spotGrid = new QGridLayout(spotting);
    AddRow(spotGrid, 0, "Spotting Distance from Surface Fires (mi)", txtSpotDistSurf);
    AddRow(spotGrid, 1, "Spotting Distance from Torching Trees (mi)", txtSpotDistTrees);
    AddRow(spotGrid, 2, "Probability of Ignition (%)", txtProbIgnite);
    spotGrid->setColumnStretch(0, 1);

    // Canopy fire: the comparison with the critical values and the choices.
    auto* canopy = Frame("freCanopyFire", "Canopy Fire ");
    cboCFBMethod = Combo("cboCFBMethod", false);
    cboCFBMethod->setMinimumContentsLength(10);
    txtCrownFractBurnt = Display("txtCrownFractBurnt");
    txtFlameLen[1] = Display(ArrayName("txtFlameLen", 1));
    txtFLI[1] = Display(ArrayName("txtFLI", 1));
    txtCriticalFlameLen = Display("txtCriticalFlameLen");
    txtCriticalFLI = Display("txtCriticalFLI");
    txtCrownROS = Display("txtCrownROS");
    txtRateOfActiveCrowning = Display("txtRateOfActiveCrowning");
    lblFl = ComparisonMark("lblFl");
    lblFli = ComparisonMark("lblFli");
    lblROS = ComparisonMark("lblROS");
    txtMaxROS = Display("txtMaxROS");

    optCalcCBH = Option("optCalcCBH", "Adjusted CBH (ft)");
    optOverRideCBH = Option("optOverRideCBH", "Override CBH (ft)");
    optCalcCBH->setChecked(true);
    auto* cbhGroup = new QButtonGroup(canopy);
    cbhGroup->addButton(optCalcCBH);
    cbhGroup->addButton(optOverRideCBH);
    lblManCBH = Caption("Manual CBH (ft)", "lblManCBH");
    lblManCBH->hide();
    txtCBHUsed = Display("txtCBHUsed");
    cboCBHPlay = Combo("cboCBHPlay", true);
    cboCBHPlay->setEditText("999");
    lblManualCCH = Caption("Manual CCH (ft)", "lblManualCCH");
    cboCCHPlay = Combo("cboCCHPlay", false);
    lblManualCCH->hide();
    cboCCHPlay->hide();
    lblCBD = Caption("Adjusted Canopy Bulk Density (lbs/ft3)", "lblCBD");
    lblCBD->setWordWrap(true);
    txtCBDUsed = Display("txtCBDUsed");
    cmdCCBD[1] = PictureButton(ArrayName("cmdCCBD", 1), "Open CBD Metric Help");
    lblCBDkgFB = Caption("(kg/m3)", "lblCBDkgFB");
    txtCritCBD = Display("txtCritCBD");
    txtTCBDmetric = Display("txtTCBDmetric");
    txtCritCBH = Display("txtCritCBH");
    txtTorchingIndex = Display("txtTorchingIndex");
    txtCrowingIndex = Display("txtCrowingIndex");
    txtTransRatio = Display("txtTransRatio");
    txtActRatio = Display("txtActRatio");

    auto* grid = new QGridLayout(canopy);
    // Long captions wrap so that the frame can narrow with the window.
    auto Caption = [](const QString& text) {
        QLabel* label = controls::Caption(text);
        label->setWordWrap(true);
        return label;
    };
    int row = 0;
    grid->addWidget(Caption("Crown Fraction Burned Using"), row, 0);
    grid->addWidget(cboCFBMethod, row, 1, 1, 2);
    grid->addWidget(txtCrownFractBurnt, row, 3);
    ++row;
    grid->addWidget(Caption("Surface"), row, 1);
    grid->addWidget(Caption("Critical "), row, 3);
    ++row;
    auto compare = [&](const char* caption, QLineEdit* own, QLabel* mark, QLineEdit* critical) {
        grid->addWidget(Caption(caption), row, 0);
        grid->addWidget(own, row, 1);
        grid->addWidget(mark, row, 2);
        grid->addWidget(critical, row, 3);
        ++row;
    };
    compare(" Flame Length (ft)", txtFlameLen[1], lblFl, txtCriticalFlameLen);
    compare("Fireline Intensity (btu/ft/sec)", txtFLI[1], lblFli, txtCriticalFLI);
    compare("Crown Rate of Spread (ch/hr)", txtCrownROS, lblROS, txtRateOfActiveCrowning);
    grid->addWidget(Caption("Max. Crown Rate of Spread (ch/hr)"), row, 0);
    grid->addWidget(txtMaxROS, row, 1);
    ++row;
    grid->addWidget(optCalcCBH, row, 0);
    grid->addWidget(txtCBHUsed, row, 1);
    ++row;
    auto* overrideCell = new QHBoxLayout;
    overrideCell->addWidget(optOverRideCBH);
    overrideCell->addWidget(lblManCBH);
    overrideCell->addStretch();
    grid->addLayout(overrideCell, row, 0);
    grid->addWidget(cboCBHPlay, row, 1);
    grid->addWidget(lblManualCCH, row, 2);
    grid->addWidget(cboCCHPlay, row, 3);
    ++row;
    grid->addWidget(lblCBD, row, 0);
    grid->addWidget(txtCBDUsed, row, 1);
    grid->addWidget(cmdCCBD[1], row, 2);
    grid->addWidget(lblCBDkgFB, row, 3);
    ++row;
    grid->addWidget(Caption("Critical CBD for Active Crown Fire (lbs/ft3, kg/m3)"), row, 0);
    grid->addWidget(txtCritCBD, row, 1);
    grid->addWidget(txtTCBDmetric, row, 3);
    ++row;
    grid->addWidget(Caption("Critical CBH for Passive Crown Fire (ft)"), row, 0);
    grid->addWidget(txtCritCBH, row, 1);
    ++row;
    grid->addWidget(Caption("Torching Index"), row, 0);
    grid->addWidget(txtTorchingIndex, row, 1);
    ++row;
    grid->addWidget(Caption("Crowning Index"), row, 0);
    grid->addWidget(txtCrowingIndex, row, 1);
    ++row;
    grid->addWidget(Caption("Transition Ratio"), row, 0);
    grid->addWidget(txtTransRatio, row, 1);
    grid->addWidget(Caption("Active Ratio"), row, 2);
    grid->addWidget(txtActRatio, row, 3);
    ++row;
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(surface);
    left->addWidget(resultant);
    left->addWidget(spotting);
    left->addStretch();
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left, 1);
    layout->addWidget(canopy, 1);
    return tab;
}

QWidget* frmKV2::BuildFireEffectsTab() {
    auto* tab = new QWidget;
    tab->setObjectName("tabFireEffects");
    lstTreeEffects = ReportList("lstTreeEffects");

    auto* other = Frame("freOtherEffects", "Other Effects");
    txtHours = Number("txtHours", " ");
    txtAcresSE = Display("txtAcresSE");
    txtAcresDE = Display("txtAcresDE");
    lblROSUsed = Caption(" ", "lblROSUsed");
    txtScorchHeight = Display("txtScorchHeight");
    auto* grid = new QGridLayout(other);
    // The frame spans the page, so its captions keep to one line.
    AddRow(grid, 0, "Hours Fire Has Been Growing", txtHours, lblROSUsed, false);
    AddRow(grid, 1, "Single Ellipse Fire Size (ac)", txtAcresSE, nullptr, false);
    AddRow(grid, 2, "Double Elliptical Fire Size(ac)", txtAcresDE, nullptr, false);
    AddRow(grid, 3, "Scorch Height (ft)", txtScorchHeight, nullptr, false);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(lstTreeEffects, 1);
    layout->addWidget(other);
    return tab;
}

QWidget* frmKV2::BuildFireAssessmentPage() {
    auto* page = new QWidget;
    page->setObjectName("pageFireAssessment");
    tabCrownFire = new KvTabWidget;
    tabCrownFire->setObjectName("tabCrownFire");
    tabCrownFire->addTab(canopy_, "Canopy Characteristics");
    tabCrownFire->addTab(BuildSurfaceFuelTab(), "Surface Fuel Model");
    tabCrownFire->addTab(BuildEnvironmentTab(), "Environment");
    tabCrownFire->addTab(BuildFireResultsTab(), "Fire Behavior Results");
    tabCrownFire->addTab(BuildFireEffectsTab(), "Fire Effects");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabCrownFire);
    return page;
}

}  // namespace kv
