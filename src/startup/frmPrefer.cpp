/*
 * Builds a modal three-tab preferences dialog whose widgets are filled from the user settings and
 * from the species catalogue in the PreferencesContext, and writes them back only when Close is
 * pressed. LoadPrefSpecies reads the organisation, the equation set and the per-species ticks.
 * Each list row keeps its species' catalogue position in Qt::UserRole, so rows can be sorted
 * freely and still be matched to catalogue entries by SelectedSpecies and CloseDialog. Add, edit
 * and delete change the catalogue at once and then rebuild both lists through LoadPrefSpecies.
 */
#include "startup/frmPrefer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "model/TreeSpecies.h"
#include "startup/AdditionalSpecies.h"
#include "startup/FuelModelProgram.h"
#include "startup/SpeciesList.h"
#include "startup/UserSettings.h"
#include "startup/frmAddSpecies.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/UserDialogs.h"
#include "window_conventions/WidgetNames.h"

namespace kv {
namespace {

// Example: a species with SType "N" and exclude set gives "Name, CODE * (x)". Any other SType with
// exclude gives "Name, CODE (x)", and without exclude just "Name, CODE".
QString LocalSpeciesRowText(const Species& species) {
    QString text = Text(species.SpeciesName) + ", " + Text(species.SpeciesCode);
    if (species.SType == "N") text += species.exclude ? " * (x)" : " *";
    else if (species.exclude) text += " (x)";
    return text;
}

// Only the name and the core-species star appear here; on this list the check box shows the
// exclusion state instead of "(x)".
QString ExclusionRowText(const Species& species) {
    return Text(species.SpeciesName) + (species.SType == "N" ? " *" : "");
}

// The position is stored as a qlonglong so it survives sortItems and can be read back with
// toLongLong.
QListWidgetItem* CheckableRow(const QString& text, long position, bool ticked) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(Qt::UserRole, static_cast<qlonglong>(position));
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

// The window flags keep a title bar without close or system buttons; together with the empty
// reject(), Close is the only way out.
frmPrefer::frmPrefer(PreferencesContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(std::move(context)) {
    setObjectName("frmPrefer");
    setWindowTitle("Preferences");
    setModal(true);

    tabPref = Named(new QTabWidget, "tabPref");
    tabPref->addTab(BuildDefaultsTab(), "Defaults");
    tabPref->addTab(BuildSpeciesTab(), "Local Species");
    // This is tab index 2, removed again below when Super User Mode is off. lstExclude is still
    // created and filled in that case, but CloseDialog reads it only in Super User Mode.
    tabPref->addTab(BuildExclusionTab(), "Canopy Layer Exclusion");

    cmdClose = Named(new CommandButton("Close"), "cmdClose");
    auto* bottom = new QHBoxLayout;
    auto* legend = new QVBoxLayout;
    legend->addWidget(new QLabel("* = Core species in Kavarin"));
    legend->addWidget(new QLabel("(x) = Species not included in canopy attribute calculations"));
    bottom->addLayout(legend, 1);
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPref);
    layout->addLayout(bottom);

    // Load.
    if (!context_.superUserMode) tabPref->removeTab(2);
    FlattenFormControls(this);
    ConnectButtonLooks(this);
    LoadPrefSpecies();
    SelectFuelModelSet();
    // The box is set before its toggled handler is connected, so loading the value does not write
    // it back. A null flag pointer leaves the box unticked.
    chkVer2Files->setChecked(context_.allowVersion2Files && *context_.allowVersion2Files != 0);

    SetEnterButton(this, cmdClose, {cmdDeleteSpecies});
    connect(cmdClose, &QPushButton::clicked, this, [this] { CloseDialog(); });
    connect(cmdAll, &QPushButton::clicked, this, [this] {
        // Ticks every row of the local species list only; nothing is saved until Close.
        for (int i = 0; i < lstSpecies->count(); ++i) lstSpecies->item(i)->setCheckState(Qt::Checked);
    });
    connect(cmdManageFMs, &QPushButton::clicked, this, [this] { ManageFuelModels(); });
    connect(cmdAddSpecies, &QPushButton::clicked, this, [this] { AddSpecies(); });
    connect(cmdEditSpecies, &QPushButton::clicked, this, [this] { EditSpecies(); });
    connect(cmdDeleteSpecies, &QPushButton::clicked, this, [this] { DeleteSpecies(); });
    // The tick goes through the context's pointer as 1 or 0 as soon as it changes, not at Close.
    // With no pointer the change stays on the box alone.
    connect(chkVer2Files, &QCheckBox::toggled, this, [this](bool on) {
        if (context_.allowVersion2Files) *context_.allowVersion2Files = on ? 1 : 0;
    });
}

QWidget* frmPrefer::BuildDefaultsTab() {
    auto* page = new QWidget;
    txtOrg = Named(new QLineEdit, "txtOrg");
    cboFMset = Named(new QComboBox, "cboFMset");
    cmdManageFMs = Named(new CommandButton("Manage Fuel Models ..."), "cmdManageFMs");
    optSide_1 = Named(new QRadioButton("Intermountain"), "optSide_1");
    optSide_0 = Named(new QRadioButton("Northwest Pacific Coast"), "optSide_0");
    chkVer2Files = Named(new QCheckBox("Allow opening of Kavarin version2 files"), "chkVer2Files");
    // Hidden, but still loaded and wired, so its value keeps passing between the box and the
    // context flag.
    chkVer2Files->hide();

    auto* unit = new QGroupBox("Unit Information");
    auto* unitLayout = new QHBoxLayout(unit);
    unitLayout->addWidget(new QLabel("Organization"));
    unitLayout->addWidget(txtOrg, 1);

    auto* sets = new QGroupBox("Fuel Model Set");
    auto* setsLayout = new QHBoxLayout(sets);
    setsLayout->addWidget(cboFMset, 1);
    setsLayout->addWidget(cmdManageFMs);

    auto* side = new QGroupBox("Equation Set");
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(optSide_1);
    sideLayout->addWidget(optSide_0);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("The following settings will be used for new files"));
    layout->addWidget(unit);
    layout->addWidget(sets);
    layout->addWidget(side);
    layout->addWidget(chkVer2Files);
    layout->addStretch();
    return page;
}

QWidget* frmPrefer::BuildSpeciesTab() {
    auto* page = new QWidget;
    lstSpecies = Named(new QListWidget, "lstSpecies");
    cmdAll = Named(new CommandButton("Select All"), "cmdAll");
    cmdAddSpecies = Named(new CommandButton("Add Species"), "cmdAddSpecies");
    cmdDeleteSpecies = Named(new CommandButton("Delete Species"), "cmdDeleteSpecies");
    cmdEditSpecies = Named(new CommandButton("Edit Species"), "cmdEditSpecies");
    lblMessage = Named(new QLabel, "lblMessage");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAll, cmdAddSpecies, cmdDeleteSpecies, cmdEditSpecies}) buttons->addWidget(b);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(lstSpecies, 1);
    row->addLayout(buttons);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Select species for your locality"));
    layout->addLayout(row, 1);
    layout->addWidget(lblMessage);
    return page;
}

QWidget* frmPrefer::BuildExclusionTab() {
    auto* page = new QWidget;
    lstExclude = Named(new QListWidget, "lstExclude");
    cmdReset = Named(new CommandButton("Reset selected to Kavarin Defaults"), "cmdReset");
    cmdResetAll = Named(new CommandButton("Reset all to Kavarin defaults"), "cmdResetAll");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addWidget(cmdResetAll);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Select species to exclude from canopy layer calculations"));
    layout->addWidget(lstExclude, 1);
    layout->addLayout(buttons);
    return page;
}

void frmPrefer::LoadPrefSpecies() {
    // A true Side setting selects optSide_0 (Northwest Pacific Coast) and false selects optSide_1.
    // CloseDialog saves the setting back the same way, from optSide_0.
    const bool pacific = ReadsAsTrue(GetSetting(settings::General, settings::Side, settings::DefaultSide));
    (pacific ? optSide_0 : optSide_1)->setChecked(true);
    txtOrg->setText(GetSetting(settings::General, settings::Org, settings::DefaultOrg));

    std::vector<QListWidgetItem*> rows;
    lstExclude->clear();
    long position = 0;
    for (const Species& species : *context_.catalogue) {
        // Positions count from 1 in catalogue order, and these are the numbers later passed to
        // catalogue->Item.
        ++position;
        const QString code = Text(species.SpeciesCode).trimmed();
        const QString choice = GetSetting(settings::Species, code, settings::NeverSet);
        bool ticked = false;
        // A species with no setting yet is saved as ticked at once, so new species appear selected
        // in the local list by default.
        if (choice == settings::NeverSet) {
            SaveSetting(settings::Species, code, BooleanText(true));
            ticked = true;
        } else {
            // Any value other than the never-set marker is read through ReadsAsTrue.
            ticked = ReadsAsTrue(choice);
        }
        rows.push_back(CheckableRow(LocalSpeciesRowText(species), position, ticked));
        // The exclusion tick comes from the species' exclude field, not from the settings.
        lstExclude->addItem(CheckableRow(ExclusionRowText(species), position, species.exclude));
    }
    // Each list is sorted by its own row text, and the local rows also contain the code, so the
    // two orders can differ. Only the stored position links a row in one list to a row in the
    // other.
    lstExclude->sortItems();
    lstSpecies->clear();
    for (QListWidgetItem* row : rows) lstSpecies->addItem(row);
    lstSpecies->sortItems();
    // Selecting the first row gives Edit and Delete a current item. An empty catalogue leaves no
    // current row, and SelectedSpecies then returns nullptr.
    if (lstSpecies->count() > 0) lstSpecies->setCurrentRow(0);
}

void frmPrefer::SelectFuelModelSet() {
    const QString wanted =
        GetSetting(settings::General, settings::FuelModelSet, settings::DefaultFuelModelSet).trimmed().toUpper();
    cboFMset->clear();
    int remembered = 0;
    for (int i = 0; i < context_.fuelModelSetNames.size(); ++i) {
        cboFMset->addItem(context_.fuelModelSetNames[i]);
        if (context_.fuelModelSetNames[i].trimmed().toUpper() == wanted) remembered = i;
    }
    // With no match the first entry is selected, because remembered starts at 0. If several
    // entries match, the last one wins. An empty list leaves the combo with no selection.
    cboFMset->setCurrentIndex(cboFMset->count() > 0 ? remembered : -1);
}

// Left empty so that Escape and other reject requests do nothing; only CloseDialog ends the
// dialog.
void frmPrefer::reject() {}

Species* frmPrefer::SelectedSpecies() const {
    QListWidgetItem* row = lstSpecies->currentItem();
    return row ? context_.catalogue->Item(row->data(Qt::UserRole).toLongLong()) : nullptr;
}

void frmPrefer::CloseDialog() {
    SaveSetting(settings::General, settings::Org, txtOrg->text());
    SaveSetting(settings::General, settings::Side, BooleanText(optSide_0->isChecked()));
    SaveSetting(settings::Species, "DeleteMe", "True");
    SaveSetting(settings::General, settings::FuelModelSet, cboFMset->currentText());
    // Both species sections are wiped before the loop below rewrites them from the rows, so codes
    // no longer in the catalogue drop out of the settings. The exclusion section is wiped only in
    // Super User Mode, the only mode that rewrites it.
    DeleteSetting(settings::Species);
    if (context_.superUserMode) DeleteSetting(settings::SpeciesExclude);

    for (int i = 0; i < lstSpecies->count(); ++i) {
        const QListWidgetItem* row = lstSpecies->item(i);
        const long long position = row->data(Qt::UserRole).toLongLong();
        Species* species = context_.catalogue->Item(position);
        // A row whose position no longer resolves in the catalogue is skipped, so no setting is
        // written for it.
        if (!species) continue;
        const QString code = Text(species->SpeciesCode).trimmed();
        SaveSetting(settings::Species, code, BooleanText(row->checkState() == Qt::Checked));
        if (!context_.superUserMode) continue;
        // The exclusion list sorts by other texts: find the same species' row.
        for (int j = 0; j < lstExclude->count(); ++j) {
            const QListWidgetItem* excludeRow = lstExclude->item(j);
            if (excludeRow->data(Qt::UserRole).toLongLong() != position) continue;
            // The tick is also stored in the catalogue entry, which the additional species file
            // below is written from.
            species->exclude = excludeRow->checkState() == Qt::Checked;
            SaveSetting(settings::SpeciesExclude, code, BooleanText(species->exclude));
            break;
        }
    }
    // A failed write of the additional species file is reported, but the dialog still closes.
    try {
        WriteAdditionalSpeciesFile(*context_.catalogue, AdditionalSpeciesPath());
    } catch (const KavarinError& error) {
        ShowMessage(this, QString("The additional species could not be saved: ") + error.what(),
                    MessageIcon::Critical);
    }
    // Runs only after every setting has been saved and the file written.
    RefreshSpeciesList();
    done(QDialog::Accepted);
}

bool RunFuelModelProgram(QWidget* parent) {
    const QString program = FindFuelModelProgram();
    // An empty path means no program was found; the user is told, and false is returned without
    // starting anything.
    if (program.isEmpty()) {
        ShowMessage(parent, "No fuel model program is installed.", MessageIcon::Information);
        return false;
    }
    // RunAndWait blocks until the program ends. Only a failure to start counts as an error here,
    // whatever the program itself then does.
    const RunOutcome outcome = RunAndWait(program, {});
    if (!outcome.started) {
        ShowMessage(parent, "The fuel model program could not be started: " + outcome.error,
                    MessageIcon::Critical);
        return false;
    }
    return true;
}

// The sets are read again whatever became of the program: the user may
// have changed the set file by other means.
void frmPrefer::ManageFuelModels() {
    RunFuelModelProgram(this);
    // The reload callback is optional; without one, only the program is run.
    if (context_.reloadFuelModelSets) context_.reloadFuelModelSets();
}

void frmPrefer::AddSpecies() {
    // A null species opens the dialog for a new entry; EditSpecies passes the selected species to
    // the same dialog instead.
    frmAddSpecies dialog(*context_.catalogue, nullptr, this);
    Dialogs().RunModal(dialog);
    LoadPrefSpecies();
}

void frmPrefer::EditSpecies() {
    const Species* species = SelectedSpecies();
    // Only species of SType "I" can be edited or removed. Core species ("N") and any other type
    // only get a message in lblMessage.
    if (!species || species->SType != "I") {
        lblMessage->setText("Can't edit this species");
        return;
    }
    frmAddSpecies dialog(*context_.catalogue, species, this);
    Dialogs().RunModal(dialog);
    LoadPrefSpecies();
}

void frmPrefer::DeleteSpecies() {
    const Species* species = SelectedSpecies();
    if (!species || species->SType != "I") {
        lblMessage->setText("Can't remove this species");
        return;
    }
    const std::string code = Text(species->SpeciesCode).trimmed().toStdString();
    // The catalogue is looked up by trimmed code before Remove, so a code it no longer holds is
    // passed over. The species' setting disappears at the next Close, when the section is
    // rewritten.
    if (context_.catalogue->Item(code)) context_.catalogue->Remove(code);
    LoadPrefSpecies();
}

}  // namespace kv
