/*
 * Lets the user choose a source kind. The four file kinds show a drive, folder and file browser
 * filtered by that kind's patterns. The built-in kinds show the models of the named set instead.
 * Choosing a file reads it into LoadingBoxes, choosing a model fills the boxes from that model,
 * and Show copies whatever was filled into nine read-only boxes. Accept maps boxes 1 to 8 onto the
 * main window's profile indices, records the name and the chosen file or model line as the source,
 * and keeps the result for Accepted().
 */
#include "surface_fire/ui/frmDDWSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "project/FileRefusal.h"
#include "project/ProgramFolder.h"
#include "surface_fire/BuiltInFuelModelSets.h"
#include "surface_fire/FuelModelSetLoader.h"
#include "surface_fire/store/SurfaceLoadingReaders.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/ProfileSourceText.h"
#include "window_conventions/FlatBorders.h"

namespace kv {
namespace {

struct SourceKind {
    const char* text;
    // Semicolon-separated QDir name filters.
    const char* pattern;  // empty for a built-in set
};

// The order must match Kind. From index 4 on, each text is also the set name handed to the loader.
constexpr std::array<SourceKind, 7> kKinds{{
    {"Dead and Down Woody Inventory(*.ds3, *.di3)", "*.ds3;*.di3"},
    {"Photo Series Profile (*.pr3)", "*.pr3"},
    {"Dead and Down Woody Inventory v2(*.dps, *.dpi)", "*.dps;*.dpi"},
    {"Photo Series Profile v2(*.pro)", "*.pro"},
    {"The TMK Master Fuel Model Set", ""},
    {"The 1982 FBPS Fuel Models", ""},
    {"The 2005 FBPS Fuel Models", ""},
}};
// FirstBuiltInSet marks where the file kinds end. Indices 5 and 6 are the unnamed built-in sets
// after it.
enum Kind { InventoryV3, ProfileV3, InventoryV2, ProfileV2, FirstBuiltInSet = 4 };

// Caption i sits over txtDDWSurf[i]. Box 0 maps to -1 and is skipped by Accept. The map also skips
// main box 8, so Shrub (box 8) goes to main box 9.
constexpr std::array<const char*, 9> kBoxCaptions{
    "0-3\" Loading with Foliage", "Fuelbed Bulk Depth (ft)", "Needles", "1 Hour", "10 Hour",
    "100 Hour", "1000 Hour", "Herb", "Shrub"};
// The main window's profile box for each box of the dialog from 1 on.
constexpr std::array<int, 9> kMainWindowBox{-1, 1, 2, 3, 4, 5, 6, 7, 9};

// Added as a folder item. SetFolder joins it to the current folder, and absolutePath then resolves
// it to the parent.
const char* const kParentFolder = "..";

QListWidget* List(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    return list;
}

}  // namespace

frmDDWSelect::frmDDWSelect(const std::array<bool, 5>& shownCategories, bool superUserMode, QWidget* parent)
    : QDialog(parent), shownCategories_(shownCategories), superUserMode_(superUserMode) {
    SetUpAssistantDialog(this, "frmDDWSelect", "Select Loading");

    cboType = new QComboBox;
    cboType->setObjectName("cboType");
    drvDDW = new QComboBox;
    drvDDW->setObjectName("drvDDW");
    dirDDW = List("dirDDW");
    filDDW = List("filDDW");
    lstModels = List("lstModels");
    for (std::size_t i = 0; i < txtDDWSurf.size(); ++i) {
        txtDDWSurf[i] = new QLineEdit;
        txtDDWSurf[i]->setObjectName(QString("txtDDWSurf_%1").arg(i));
        txtDDWSurf[i]->setReadOnly(true);
        txtDDWSurf[i]->setAlignment(Qt::AlignRight);
        txtDDWSurf[i]->setFixedWidth(70);
    }
    txtName = new QLineEdit("None");
    txtName->setObjectName("txtName");
    lblStatus = new QLineEdit(" ");
    lblStatus->setObjectName("lblStatus");
    lblStatus->setReadOnly(true);
    cmdAccept = DialogButton("cmdAccept", "Accept");
    cmdCancel = DialogButton("cmdCancel", "Cancel");

    auto* kind = new QHBoxLayout;
    kind->addWidget(new QLabel("Loading From"));
    kind->addWidget(cboType, 1);
    auto* source = new QGridLayout;
    source->addWidget(drvDDW, 0, 0);
    source->addWidget(dirDDW, 1, 0);
    source->addWidget(filDDW, 0, 1, 2, 1);
    // lstModels covers the same grid cells as the browser. TypeChosen shows either one or the
    // other.
    source->addWidget(lstModels, 0, 0, 2, 2);
    source->setRowMinimumHeight(1, 180);

    auto* loads = new QGridLayout;
    loads->addWidget(new QLabel("Loading (tons per acre)"), 0, 0, 1, 9, Qt::AlignHCenter);
    for (int i = 0; i < 9; ++i) {
        auto* caption = new QLabel(kBoxCaptions[i]);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        caption->setFixedWidth(70);
        loads->addWidget(caption, 1, i);
        loads->addWidget(txtDDWSurf[i], 2, i);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Name"));
    bottom->addWidget(txtName, 1);
    bottom->addWidget(cmdAccept);
    bottom->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kind);
    layout->addLayout(source);
    layout->addLayout(loads);
    layout->addWidget(lblStatus);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loading.
    FlattenFormControls(this);
    for (const QFileInfo& drive : QDir::drives()) drvDDW->addItem(drive.absoluteFilePath());
    const QString data = ProgramFile("Data");
    // Uses the program's Data folder when it exists, and the program folder otherwise.
    folder_ = QDir(data).exists() ? data : ProgramFolder();
    // Set before drvDDW's signal is connected, so this does not call SetFolder.
    drvDDW->setCurrentText(QDir(folder_).rootPath());
    // Only a starting filter. TypeChosen(0) below replaces it with the v3 inventory patterns.
    pattern_ = kKinds[InventoryV2].pattern;
    FillFolderList();
    FillFileList();
    // Adding the first item makes index 0 current and emits the signal before the connection
    // exists. That is why TypeChosen(0) is called explicitly.
    for (const SourceKind& kind : kKinds) cboType->addItem(kind.text);
    connect(cboType, &QComboBox::currentIndexChanged, this, &frmDDWSelect::TypeChosen);
    TypeChosen(0);
    // TypeChosen(0) left models_ empty, and this replaces it with the master set. It is outside
    // any try, so a read failure leaves the constructor, where OpenLoadingSources catches it.
    LoadBuiltInSet(kKinds[FirstBuiltInSet].text);

    // Picking a drive moves the browser to that drive's root.
    connect(drvDDW, &QComboBox::currentTextChanged, this, [this](const QString& drive) { SetFolder(drive); });
    connect(dirDDW, &QListWidget::itemActivated, this, &frmDDWSelect::FolderActivated);
    connect(filDDW, &QListWidget::currentRowChanged, this, &frmDDWSelect::FileChosen);
    connect(lstModels, &QListWidget::currentRowChanged, this, &frmDDWSelect::ModelChosen);
    connect(cmdAccept, &QPushButton::clicked, this, &frmDDWSelect::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDDWSelect::reject);
}

frmDDWSelect::~frmDDWSelect() = default;

void frmDDWSelect::SetFolder(const QString& folder) {
    // absolutePath removes "..", so for example "C:/Data/.." becomes "C:/".
    folder_ = QDir(folder).absolutePath();
    lblStatus->setText(" ");
    FillFolderList();
    FillFileList();
}

void frmDDWSelect::FillFolderList() {
    dirDDW->clear();
    QDir dir(folder_);
    // The ".." entry is offered everywhere except at a root.
    if (!dir.isRoot()) dirDDW->addItem(kParentFolder);
    dirDDW->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void frmDDWSelect::FillFileList() {
    const QSignalBlocker quiet(filDDW);  // a new list is no choice of a file
    filDDW->clear();
    // For example, "*.ds3;*.di3" becomes two name filters, and a file matching either one is
    // listed.
    filDDW->addItems(QDir(folder_).entryList(pattern_.split(';'), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmDDWSelect::FolderActivated() {
    const QListWidgetItem* item = dirDDW->currentItem();
    if (item) SetFolder(QDir(folder_).filePath(item->text()));
}

void frmDDWSelect::TypeChosen(int index) {
    // -1 arrives when the combo box has no current item, and is ignored.
    if (index < 0) return;
    drvDDW->show();
    dirDDW->show();
    filDDW->show();
    lstModels->hide();
    // Reset on every change of kind, so models from the previous set are never offered for the new
    // one.
    models_ = std::make_shared<FuelModels>();
    // File kinds keep the current folder and only change the filter.
    if (index < FirstBuiltInSet) {
        pattern_ = kKinds[index].pattern;
        FillFileList();
        return;
    }
    drvDDW->hide();
    dirDDW->hide();
    filDDW->hide();
    lstModels->show();
    try {
        LoadBuiltInSet(kKinds[index].text);
    } catch (const std::exception& e) {
        // A failed load keeps the empty models_, so ModelChosen ignores any rows still left in the
        // list.
        lblStatus->setText("Error: " + QString::fromUtf8(e.what()));
    }
}

void frmDDWSelect::LoadBuiltInSet(const QString& setName) {
    FuelModelSetRequest request;
    request.SetName = setName.toStdString();
    request.ModelsOnly = true;
    request.ProgramFolder = ProgramFolder().toStdString();
    request.SuperUserMode = superUserMode_;
    // Category codes run from 1 to 4, and index 0 is not copied.
    for (std::size_t category = 1; category <= 4; ++category)
        request.ShowCategory[category] = shownCategories_[category];
    // Assigned only when loading succeeds. A throw leaves models_ as it was.
    models_ = LoadFuelModelSet(request).Models;

    // Stops the clearing and refilling from firing ModelChosen.
    const QSignalBlocker quiet(lstModels);
    lstModels->clear();
    for (const FuelModel& model : *models_)
        lstModels->addItem(QString::fromStdString(model.FuelModelID + " - " + model.Description));
}

void frmDDWSelect::FileChosen() {
    lblStatus->setText(" ");
    const int kind = cboType->currentIndex();
    const QListWidgetItem* file = filDDW->currentItem();
    // Built-in kinds and a missing current file are ignored here.
    if (!file || kind < 0 || kind >= FirstBuiltInSet) return;
    const QString path = QDir(folder_).filePath(file->text());
    LoadingBoxes boxes;
    try {
        if (kind == InventoryV3 || kind == InventoryV2)
            ReadInventoryDatabase(path, kind == InventoryV3, boxes);
        else
            ReadPhotoSeriesProfile(path, kind == ProfileV3, boxes);
    } catch (const std::exception& e) {
        // Both kinds of file are only read: a refused one was left as it was.
        // The status box shows one line.
        const QString said = RefusalMessage(path, QString::fromUtf8(e.what()), "%1:");
        lblStatus->setText("Error: " + said.split('\n', Qt::SkipEmptyParts).join(" - "));
    }
    // The boxes may be only partly filled when reading failed part-way.
    Show(boxes);  // also what was read before a failure
}

void frmDDWSelect::ModelChosen() {
    const int line = lstModels->currentRow();
    if (line < 0 || !models_ || static_cast<std::size_t>(line) >= models_->Count()) return;
    LoadingBoxes boxes;
    // Item counts from 1, so list row 0 is model 1.
    ShowFuelModelLoadings(models_->Item(line + 1), boxes);
    Show(boxes);
}

void frmDDWSelect::Show(const LoadingBoxes& boxes) {
    // Only the boxes the source supplied are overwritten. The others keep their previous text.
    for (std::size_t i = 0; i < boxes.box.size(); ++i)
        if (boxes.box[i]) txtDDWSurf[i]->setText(*boxes.box[i]);
    if (boxes.name) txtName->setText(*boxes.name);
}

void frmDDWSelect::Accept() {
    Taken taken;
    // Starts at 1 because box 0 has no main window box.
    for (std::size_t i = 1; i < txtDDWSurf.size(); ++i) {
        const QString text = txtDDWSurf[i]->text();
        taken.shown[kMainWindowBox[i]] = text;
        // The shown text is kept even when blank. A value is set only for non-blank text.
        if (!text.trimmed().isEmpty()) taken.profile.values[kMainWindowBox[i]] = BoxValue(text);
    }
    SurfaceProfileSource& source = taken.profile.source;
    source.none = false;
    source.area = txtName->text();
    const QListWidgetItem* chosen =
        cboType->currentIndex() >= FirstBuiltInSet ? lstModels->currentItem() : filDDW->currentItem();
    // With no current item, the source keeps an empty file name.
    source.file = chosen ? chosen->text() : QString();
    taken.description = ProfileSourceDescription(source);
    taken_ = taken;
    accept();
}

}  // namespace kv
