/*
 * Runs the Import Tree List dialog. The user picks a folder, a file and its format; for FVS files
 * they also scan for stands and pick a stand, a variant, a plot identifier and a tree class
 * scenario. Build places every control in twips and wires the signals, then FormLoad fills the
 * drives, folders, variants and format state. Scan and Import both check the chosen file, then
 * hand an ImportRequest and an ImportContext to ImportTreeList; the context's MainWindowImport
 * puts its boxes in front of this dialog. The scenario list mirrors the main window's, and a
 * choice runs through that window's list and handler.
 */
#include "import/ui/frmImport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "import/ImportDialogSupport.h"
#include "import/ImportTreeList.h"
#include "import/ProjectScenario.h"
#include "import/ui/ImportSession.h"
#include "import/ui/MainScenarioCommands.h"
#include "import/ui/MainWindowImport.h"
#include "import/ui/ScenarioCombo.h"
#include "import/ui/WindowLayout.h"
#include "import/ui/frmTreeClassTable.h"
#include "window_conventions/BusyPointer.h"
#include "window_conventions/Controls.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Creates a named label; the caller places it.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Sets the object name and returns the same control, so creating, naming and assigning fit in one
// expression.
template <typename Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// The folder list's first entry names the open folder; entering ".." goes up.
const int kFolderEntryRole = Qt::UserRole;

}  // namespace

frmImport::frmImport(ImportSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("frmImport");
    setWindowTitle("Import Tree List");
    // No close box: the dialog ends through Import or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Build must run first, because FormLoad fills the controls it creates.
    Build();
    FormLoad();
}

void frmImport::Build() {
    setFont(WindowFont());
    // Each PlaceTwips below is relative to its parent frame or group box, not to the dialog.
    SizeTwips(this, 7155, 6705);
    auto* top = new QFrame(this);
    PlaceTwips(top, 0, 0, 7140, 3285);
    auto* left = new QFrame(top);
    left->setFrameShape(QFrame::Panel);
    PlaceTwips(left, 90, 90, 2940, 3105);
    auto* right = new QFrame(top);
    right->setFrameShape(QFrame::Panel);
    PlaceTwips(right, 3090, 90, 3960, 3105);
    drvDDW = Named(new QComboBox(left), "drvDDW");
    PlaceTwips(drvDDW, 90, 2490, 2760, 315);
    dirDDW = Named(new QListWidget(left), "dirDDW");
    PlaceTwips(dirDDW, 90, 90, 2760, 2340);
    filDDW = Named(new QListWidget(right), "filDDW");
    PlaceTwips(filDDW, 90, 90, 3780, 2760);

    // optType_0 is checked before the toggled handlers are connected, so this does not call
    // TypeSwitched; FormLoad calls it once instead.
    optType[0] = Named(new QRadioButton("Standard Format (*.txt)", this), "optType_0");
    PlaceTwips(optType[0], 135, 3405, 1905, 225);
    optType[1] = Named(new QRadioButton("Forest Vegetation Simulator Format(*.trl)", this), "optType_1");
    PlaceTwips(optType[1], 2100, 3405, 3810, 225);
    optType[0]->setChecked(true);

    Frame1 = Named(new QGroupBox("FVS Parameters ", this), "Frame1");
    PlaceTwips(Frame1, 150, 3750, 6915, 1215);
    lblFVS = Caption(Frame1, "lblFVS", "Select FVS Stand to Import");
    PlaceTwips(lblFVS, 150, 285, 1995, 315);
    // The stand list takes the whole row: a stand printed by several FVS
    // runs carries its run's date and time ("Example_4  2004  (run 1,
    // 05-09-2013 16:01:13)"). The plot identifier moves beside the variant.
    cboFVS = Named(new QComboBox(Frame1), "cboFVS");
    PlaceTwips(cboFVS, 2295, 210, 4470, 315);
    lblPN = Caption(Frame1, "lblPN", "Plot ID ");
    PlaceTwips(lblPN, 3645, 735, 555, 270);
    txtPLot = Named(new QLineEdit(Frame1), "txtPLot");
    // Plot identifiers hold at most 3 characters, the length NextPlotId proposes.
    txtPLot->setMaxLength(3);
    PlaceTwips(txtPLot, 4245, 690, 765, 330);
    lblArea = Caption(Frame1, "lblArea", "Select FVS Variant");
    lblArea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(lblArea, 255, 750, 1815, 255);
    cboFVSArea = Named(new QComboBox(Frame1), "cboFVSArea");
    controls::MakeEditable(cboFVSArea, QComboBox::InsertAlphabetically);
    PlaceTwips(cboFVSArea, 2295, 690, 1200, 315);
    cmdScan = FlatButton(Frame1, "cmdScan", "Scan", "Scan the FVS file for stands");
    PlaceTwips(cmdScan, 5370, 690, 1395, 330);

    freFVS = Named(new QGroupBox("Populate Fraction Remaining in Crown Based on a Tree Class Scenario", this),
                   "freFVS");
    PlaceTwips(freFVS, 150, 5040, 6915, 1155);
    lblTreeClass = Caption(freFVS, "lblTreeClass", "Use Tree Class Scenario");
    PlaceTwips(lblTreeClass, 600, 330, 2115, 225);
    cboTreeClassSelected = Named(new QComboBox(freFVS), "cboTreeClassSelected");
    PlaceTwips(cboTreeClassSelected, 2850, 300, 3765, 315);
    cmdTreeClasses = FlatButton(freFVS, "cmdTreeClasses", "Tree Class Set Manager ...", "Add and Edit Tree Classes");
    PlaceTwips(cmdTreeClasses, 4275, 690, 2340, 315);

    lblFile = Caption(this, "lblFile", "FileName");
    lblFile->setFrameShape(QFrame::Box);
    PlaceTwips(lblFile, 150, 6270, 3750, 330);
    cmdImport = FlatButton(this, "cmdImport", "Import", "Import the selected file");
    PlaceTwips(cmdImport, 4125, 6270, 1395, 330);
    cmdCancel = FlatButton(this, "cmdCancel", "Cancel");
    PlaceTwips(cmdCancel, 5625, 6270, 1395, 330);

    connect(optType[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) TypeSwitched(false);
    });
    connect(optType[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) TypeSwitched(true);
    });
    // activated fires only on a user's choice, so filling drvDDW in FormLoad does not change the
    // folder.
    connect(drvDDW, &QComboBox::activated, this, [this] { SetFolder(drvDDW->currentText()); });
    connect(dirDDW, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The first entry (the open folder) has no target and is ignored; ".." and each subfolder
        // carry an absolute path.
        const QString target = item->data(kFolderEntryRole).toString();
        if (!target.isEmpty()) SetFolder(target);
    });
    // Clearing the list reports row -1, which must not count as a file choice.
    connect(filDDW, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) FileChosen();
    });
    // Scan, Import and the scenario choice run under RunGuarded, so a KavarinError they raise is
    // shown in a box; the manager button and Cancel are not guarded.
    connect(cmdScan, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Scan(); }); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Import(); }); });
    connect(cboTreeClassSelected, &QComboBox::activated, this,
            [this] { RunGuarded(this, [this] { ScenarioChosen(); }); });
    connect(cmdTreeClasses, &QPushButton::clicked, this, [this] { OpenScenarioManager(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEnterButton(this, cmdImport);
    KeepEnterInList(dirDDW);  // Enter opens the folder, and imports nothing
}

void frmImport::FormLoad() {
    FlattenFormControls(this);
    const QString programFolder = session_.Folder();
    for (const QFileInfo& drive : QDir::drives()) drvDDW->addItem(drive.absolutePath());
    // setCurrentText changes the list only if the root of the program's folder is one of the
    // listed drives.
    drvDDW->setCurrentText(QDir(programFolder).rootPath());
    SetFolder(PrepareImportFolder(programFolder));
    cboFVSArea->addItems(FvsVariantList(programFolder));
    // With no variants the list has no current entry.
    if (cboFVSArea->count() > 0) cboFVSArea->setCurrentIndex(0);
    // Sets standard mode explicitly: the FVS controls are disabled, Import is enabled, and the
    // file list shows *.txt files.
    TypeSwitched(false);
    cboFVS->clear();
}

void frmImport::SetFolder(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    dirDDW->setToolTip(QDir::toNativeSeparators(folder_));
    dirDDW->clear();
    // The first entry shows the open folder's full path; it is enabled but not selectable.
    auto* open = new QListWidgetItem(QDir::toNativeSeparators(folder_), dirDDW);
    open->setFlags(Qt::ItemIsEnabled);
    QDir dir(folder_);
    // The root gets no ".." entry; elsewhere ".." resolves to the absolute parent, so
    // C:/data/plots gives C:/data.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem("..", dirDDW);
        up->setData(kFolderEntryRole, QDir(folder_ + "/..").absolutePath());
    }
    // Subfolders are sorted by name without regard to case, with . and .. left out.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub, dirDDW);
        item->setData(kFolderEntryRole, dir.filePath(sub));
    }
    // The file list is refilled for every new folder.
    RefreshFiles();
}

void frmImport::RefreshFiles() {
    filDDW->clear();
    // Only files of the current format are listed, so switching the format refills the list.
    const QString pattern = StandardMode() ? "*.txt" : "*.trl";
    filDDW->addItems(QDir(folder_).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

bool frmImport::StandardMode() const { return optType[0]->isChecked(); }

QString frmImport::SelectedFileName() const {
    const QListWidgetItem* item = filDDW->currentItem();
    return item ? item->text() : QString();
}

void frmImport::TypeSwitched(bool fvs) {
    // Standard mode disables the stand, plot, variant and scan controls; FVS mode enables them.
    for (QWidget* control : {static_cast<QWidget*>(cboFVS), static_cast<QWidget*>(lblFVS),
                             static_cast<QWidget*>(txtPLot), static_cast<QWidget*>(lblPN),
                             static_cast<QWidget*>(cboFVSArea), static_cast<QWidget*>(lblArea),
                             static_cast<QWidget*>(cmdScan)})
        control->setEnabled(fvs);
    if (fvs) {
        // Entering FVS mode enables the tree class group, its list and the manager button.
        freFVS->setEnabled(true);
        cboTreeClassSelected->setEnabled(true);
        cmdTreeClasses->setEnabled(true);
        cmdImport->setEnabled(false);  // until a scan has found a stand
    } else {
        // In standard mode Import is enabled at once, because a standard file needs no scan.
        cmdImport->setText("Import");
        cmdImport->setEnabled(true);
    }
    RefreshFiles();
}

void frmImport::FileChosen() {
    // Scan and Import build the path from lblFile's text, not from the list's current item.
    lblFile->setText(SelectedFileName());
    if (!StandardMode()) {
        // In FVS mode a new file makes the stands of the previous one stale, so the stand list and
        // its placeholder are cleared.
        cboFVS->clear();
        cboFVS->setPlaceholderText(QString());
        cmdImport->setEnabled(false);  // until a scan finds a stand of this file
    }
}

bool frmImport::ChosenFileUsable() {
    // A problem found by ChosenFileProblem is shown as a critical box, and the caller stops.
    if (const std::optional<QString> problem = ChosenFileProblem(folder_, SelectedFileName(), StandardMode())) {
        ShowMessage(this, *problem, MessageIcon::Critical);
        return false;
    }
    return true;
}

namespace {

// What an import works on: the session's project and folder, the host's
// species, `window` for its questions; it saves the project as the main
// window's Save does.
ImportContext ContextOf(const ImportSession& session, ImportWindow& window) {
    ImportHost& host = session.Host();
    // The save callback and the window are held by reference, so the context must not outlive the
    // host or the caller's MainWindowImport; Scan and Import use it only within the call.
    return {session.Project(), host.SpeciesCatalogue(), window, [&host] { return host.SaveProject(); },
            session.Folder()};
}

}  // namespace

void frmImport::Scan() {
    if (!ChosenFileUsable()) return;
    BusyPointer busy;
    // Boxes raised during the scan appear in front of this dialog instead of the main window.
    MainWindowImport window(session_, this);
    ImportContext context = ContextOf(session_, window);
    ImportRequest request;
    request.path = ChosenFilePath(folder_, lblFile->text());
    request.mode = "FVSScan";
    // The variant chosen in the list names the FVS column for the scan, as it does for the import.
    request.fvsColumn = FvsColumnName(cboFVSArea->currentText());
    const ImportResult result = ImportTreeList(request, context);
    cboFVS->clear();
    // The scan's stand texts, in the order the result gives them, fill the stand list.
    cboFVS->addItems(result.stands);
    // A stand printed by more than one FVS run carries its run's date and
    // time: the open list shows the whole text.
    cboFVS->view()->setMinimumWidth(cboFVS->view()->sizeHintForColumn(0) + 24);
    if (result.stands.isEmpty()) {
        // When no stands are found, the empty list shows NoFvsStandsText as its placeholder.
        cboFVS->setPlaceholderText(NoFvsStandsText);
    } else {
        cmdImport->setText("Import");
        cboFVS->setCurrentIndex(0);
    }
    // Import is off while there is no stand to import.
    cmdImport->setEnabled(!result.stands.isEmpty());
}

void frmImport::Import() {
    if (!ChosenFileUsable()) return;
    BusyPointer busy;
    ImportHost& main = session_.Host();
    MainWindowImport window(session_, this);
    ImportContext context = ContextOf(session_, window);
    ImportRequest request;
    request.path = ChosenFilePath(folder_, lblFile->text());
    if (StandardMode()) {
        request.mode = "Standard";
        ImportTreeList(request, context);
        // A standard import closes the dialog once ImportTreeList returns, whatever it reported
        // through the window.
        accept();
        return;
    }
    // A list with entries but none current is set to its first entry and passed through
    // ScenarioChosen, which treats position 0 as no scenario, so the main window follows.
    if (cboTreeClassSelected->currentIndex() < 0 && cboTreeClassSelected->count() > 0) {
        cboTreeClassSelected->setCurrentIndex(0);
        ScenarioChosen();
    }
    // With no scenario (ID 0) the user is asked whether to go on, Yes being the Enter answer; No
    // ends the import with nothing done.
    if (CurrentScenarioId(cboTreeClassSelected) == 0 &&
        !window.AskYesNo(NoScenarioQuestion, MessageIcon::Information, QuestionDefault::Yes))
        return;
    // ImportTreeList calls applyScenario during the import. It reads the list's scenario at that
    // moment and loads it into the project; on a refusal it shows the message, adds that nothing
    // was imported, and returns false. The references it captures live until Import returns.
    request.applyScenario = [this, &main, &window] {
        const ScenarioLoad load = LoadTreeClassScenario(session_.Project(), session_.Lookup(),
                                                        CurrentScenarioId(cboTreeClassSelected),
                                                        main.SelectedScenario().text);
        if (load.refusal) {
            window.ShowMessage(load.refusal->message + "\nNothing has been imported.", load.refusal->icon);
            return false;
        }
        // When the load yields a picker, the main window's tree class picker is refilled from it.
        if (load.picker) main.FillTreeClassPicker(*load.picker);
        return true;
    };
    request.mode = "FVSImport";
    request.plotId = txtPLot->text();
    request.fvsColumn = FvsColumnName(cboFVSArea->currentText());
    // The stand, plot identifier and variant column are taken exactly as the controls show them.
    request.chosenStand = cboFVS->currentText();
    ImportTreeList(request, context);
    // The save has opened the work copy afresh.
    const QString projectScenario = ProjectScenarioName(session_.Project());
    // The main window's list is refilled from the lookup and shows the project's scenario; with no
    // scenario name it is left as it was.
    if (!projectScenario.isEmpty()) main.ShowScenarioList(ReadScenarioList(session_.Lookup()), projectScenario);
    accept();
}

void frmImport::ScenarioChosen() {
    ImportHost& main = session_.Host();
    const int position = cboTreeClassSelected->currentIndex();
    // Position 0 or no entry shows NONE in the main window and leaves the project's classes alone.
    if (position <= 0) {
        ShowNoScenario(main);
        return;
    }
    main.ShowTreeClassColumn(true);
    // The same position is selected in the main window's list, so both lists must hold the same
    // entries in the same order; a position the main list lacks only shows the class column.
    if (position < main.ScenarioCount()) {
        main.SelectScenarioAt(position);
        // A refused scenario: this list goes back to the project's too.
        if (!MainScenarioChosen(session_))
            ShowScenarioOf(cboTreeClassSelected, ReadScenarioList(session_.Lookup()),
                           ProjectScenarioName(session_.Project()));
    }
}

void frmImport::OpenScenarioManager() {
    // The manager lives on the stack for its modal run and is destroyed when it closes.
    frmTreeClassTable manager(session_, this);
    Dialogs().RunModal(manager);
}

}  // namespace kv
