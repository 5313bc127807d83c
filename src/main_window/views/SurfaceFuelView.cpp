/*
 * Builds the surface fuel page and holds its state in the widgets themselves: four rows of ten
 * boxes addressed by box index, a fuel model list whose selected row is the applied model, and the
 * set combo and category checks that choose what the list holds. The constructor builds the table
 * and the list bar first because Connect and ConnectTable wire up the widgets those builders
 * create. Every path that applies a model ends in ItemClicked, which marks the fire results stale,
 * fills the model row and caption, and selects the row. The profile getters and setters read and
 * write the boxes as text, parsing with LeadingValue.
 */
#include "main_window/views/SurfaceFuelView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/views/ControlTags.h"
#include "main_window/views/ReportLists.h"
#include "window_conventions/ChildSignals.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {

// Column order of the table by box index, with the column captions.
constexpr int kColumnIndex[10] = {8, 0, 1, 2, 3, 4, 5, 6, 7, 9};
// Captions by box index rather than by column. The default branch covers index 9 ("Woody") and any
// index not listed.
const char* ColumnCaption(int index) {
    switch (index) {
        case 8: return "0-3\" Loading with Foliage";
        case 0: return "0-3\" Loading w/o Foliage";
        case 1: return "Fuelbed Bulk Depth (ft)";
        case 2: return "Foliage";
        case 3: return "1 Hour";
        case 4: return "10 Hour";
        case 5: return "100 Hour";
        case 6: return "1000 Hour";
        case 7: return "Herb";
        default: return "Woody";
    }
}
// The fuel model row puts some indices under other columns: 9 under "1000
// Hour", 6 under "Herb", 7 under "Woody".
int FuelModelIndexUnder(int columnIndex) {
    // The model row's box indices differ from the other rows' under three columns. For example,
    // the column of box index 6 ("1000 Hour") holds model box 9, so txtFMSurf_ must be indexed
    // through this mapping and not by the column's index.
    switch (columnIndex) {
        case 6: return 9;
        case 7: return 6;
        case 9: return 7;
        default: return columnIndex;
    }
}

// The profile boxes that hold entered values. Boxes 0 and 8 are left out because they are the
// sums, locked in BuildTable and written by the crown side's totals.
constexpr int kProfileBoxes[] = {1, 2, 3, 4, 5, 6, 7, 9};

}  // namespace

SurfaceFuelView::SurfaceFuelView(CalcState& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setObjectName("tabSurfaceFuelModel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTable());
    layout->addWidget(BuildListBar());
    // lstView_ only exists once BuildListBar has run, so this line must come after it. Stretch 1
    // gives the list the page's remaining height.
    layout->addWidget(lstView_, 1);
    Connect();
    ConnectTable();
}

SurfaceFuelView::~SurfaceFuelView() { DisconnectChildrenFrom(*this); }

QWidget* SurfaceFuelView::BuildTable() {
    auto* table = Frame("freSurfaceFuels", QString());
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(4);
    grid->addWidget(Caption("Surface Fuel Characteristics:"), 0, 0);
    auto* header = Caption("Loading (tons per acre)");
    header->setAlignment(Qt::AlignCenter);
    grid->addWidget(header, 0, 1, 1, 10);

    // This label is both the model row's caption and the applied model's name shown by
    // ShowAppliedCaption.
    lblModelSelected0_ = Caption("Please Select Fuel Model", ArrayName("lblModelSelected", 0));
    lblModelSelected0_->setWordWrap(true);
    QWidget* rowCaptions[4] = {Caption("From  Crowns, Boles + Tops"), Caption("Current Surface Fuel Profile"),
                               Caption("Total Dead Down Woody Fuel"), lblModelSelected0_};
    // Grid rows 2 to 5 are, in order, the crown row, the profile, the total and the model row; row
    // 1 holds the column captions.
    for (int row = 0; row < 4; ++row) grid->addWidget(rowCaptions[row], 2 + row, 0);

    // Slot s goes to grid column 1 + s and shows box kColumnIndex[s]. For example, slot 0 shows
    // index 8 (loading with foliage) in column 1, and slot 1 shows index 0 in column 2.
    for (int slot = 0; slot < 10; ++slot) {
        const int index = kColumnIndex[slot];
        const int column = 1 + slot;
        auto* caption = WrappedCaption(ColumnCaption(index));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(caption, 1, column);

        // The crown row has no Herb (7) or Woody (9) box, so txtKVSurf_[7] and [9] stay null.
        // Every loop over that row must skip nulls.
        if (index != 7 && index != 9) {
            txtKVSurf_[index] = Display(ArrayName("txtKVSurf", index));
            grid->addWidget(txtKVSurf_[index], 2, column);
        }
        txtDDWSurf_[index] = Number(ArrayName("txtDDWSurf", index));
        txtDDWSurf_[index]->setAccessibleName(QString("Current Surface Fuel Profile: %1").arg(ColumnCaption(index)));
        // The two sum boxes of the profile are locked so they cannot be typed in.
        if (index == 0 || index == 8) Lock(txtDDWSurf_[index]);
        grid->addWidget(txtDDWSurf_[index], 3, column);
        txtTotSurf_[index] = Display(ArrayName("txtTotSurf", index));
        grid->addWidget(txtTotSurf_[index], 4, column);

        const int modelIndex = FuelModelIndexUnder(index);
        // Model box 8 starts as a single space. ShowModels never clears it and EmptyLoadTable
        // clears only boxes 0 to 7, so it keeps that text.
        txtFMSurf_[modelIndex] = Display(ArrayName("txtFMSurf", modelIndex), modelIndex == 8 ? " " : QString());
        grid->addWidget(txtFMSurf_[modelIndex], 5, column);
        grid->setColumnStretch(column, 1);
    }

    txtDDWPCFile_ = Display("txtDDWPCFile", "None");
    txtDDWPCFile_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtDDWPCFile_->setMaximumWidth(QWIDGETSIZE_MAX);
    cmdDDW_ = PictureButton("cmdDDW", "Use an External Data Source for the Surface Profile");
    cmdClear_ = Button("cmdClear", "Clear", "Clear Loaded Surface Values");
    cmdSuggestFBD_ = Button("cmdSuggestFBD", "!", "Press to suggest a calculated Fuel Bed Depth");
    cmdSuggestFBD_->setFixedWidth(30);
    // The suggest key stays hidden until ShowFuelbedDepthsAndTotals shows it in fire-only mode.
    cmdSuggestFBD_->hide();
    auto* source = new QHBoxLayout;
    source->addWidget(Caption("Profile Source"));
    source->addWidget(txtDDWPCFile_, 1);
    source->addWidget(cmdDDW_);
    source->addWidget(cmdClear_);
    source->addWidget(cmdSuggestFBD_);
    // The source row spans the caption column plus the ten box columns.
    grid->addLayout(source, 6, 0, 1, 11);
    return table;
}

QWidget* SurfaceFuelView::BuildListBar() {
    lstView_ = ReportList("lstView");
    LayOutReportList(lstView_, FuelModelListColumns());
    headingSort_ = std::make_unique<KeyedHeadingSort>(lstView_, FuelModelSortColumn);

    cboFuelModelSet_ = Combo("cboFuelModelSet", false);
    cboFuelModelSet_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* filter = Frame("freFMDisplay", "Fuel Model Category Display Filter");
    auto* filterRow = new QHBoxLayout(filter);
    // Entry 0 is empty so that the checks at 1 to 4 match category codes; chkFMDisplay_[0] stays
    // null.
    const char* categories[] = {"", "Grass", "Shrub", "Timber/Litter", "Slash"};
    for (int i = 1; i <= 4; ++i) {
        chkFMDisplay_[i] = Check(ArrayName("chkFMDisplay", i), categories[i], true);
        filterRow->addWidget(chkFMDisplay_[i]);
    }
    cmdDefaultSort_ = Button("cmdDefaultSort", "Default Fuel Models Sort", "Sort Fuel Models by Kavarin Defaults");
    cmdSmartFind_ = Button("cmdSmartFind", "Suggest Fuel Models", "Find Fuel Models w/Similar Characteristics");

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Caption("Fuel Model Set"));
    row->addWidget(cboFuelModelSet_);
    row->addWidget(filter);
    row->addStretch();
    row->addWidget(cmdDefaultSort_);
    row->addWidget(cmdSmartFind_);
    return bar;
}

// ---- The fuel model list ----

FuelModelSetChoice SurfaceFuelView::SetChoice() const {
    FuelModelSetChoice choice;
    choice.setName = cboFuelModelSet_->currentText();
    // shownCategories[0] is never set and stays false.
    for (int i = 1; i <= 4; ++i) choice.shownCategories[i] = chkFMDisplay_[i]->isChecked();
    return choice;
}

std::vector<QString> SurfaceFuelView::SetNames() const {
    std::vector<QString> names;
    for (int i = 0; i < cboFuelModelSet_->count(); ++i) names.push_back(cboFuelModelSet_->itemText(i));
    return names;
}

void SurfaceFuelView::ShowSetNames(const std::vector<std::string>& names, const QString& chosen) {
    // Signals are blocked while the combo is refilled and the choice is set, so none of its
    // handlers run. findText returns -1 when the name is absent (matched without regard to case),
    // which leaves no set chosen.
    const QSignalBlocker quiet(cboFuelModelSet_);
    cboFuelModelSet_->clear();
    for (const std::string& name : names) cboFuelModelSet_->addItem(QString::fromStdString(name));
    cboFuelModelSet_->setCurrentIndex(cboFuelModelSet_->findText(chosen.trimmed(), Qt::MatchFixedString));
}

bool SurfaceFuelView::ChooseFirstSetIfNone() {
    // Returns false when a set is already chosen, or when the list is empty and there is nothing
    // to choose.
    if (cboFuelModelSet_->currentIndex() >= 0 || cboFuelModelSet_->count() == 0) return false;
    const QSignalBlocker quiet(cboFuelModelSet_);
    cboFuelModelSet_->setCurrentIndex(0);
    return true;
}

int SurfaceFuelView::ChosenSetPosition() const { return cboFuelModelSet_->currentIndex(); }

void SurfaceFuelView::ChooseSetAt(int position) {
    const QSignalBlocker quiet(cboFuelModelSet_);
    // Any out-of-range position, including -1, falls back to the first set. On an empty combo,
    // index 0 leaves the combo with no choice.
    cboFuelModelSet_->setCurrentIndex(position >= 0 && position < cboFuelModelSet_->count() ? position : 0);
}

// Mended: reloading the list left the fire results marked current and the
// labels naming a model the list no longer held.
void SurfaceFuelView::ShowModels(const std::vector<FuelModelListRow>& rows) {
    // The applied id must be read before clear(), which removes the selection along with the rows.
    const std::optional<QString> applied = AppliedModelId();
    lstView_->clear();
    QList<QTreeWidgetItem*> items;
    for (const FuelModelListRow& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < FuelModelListColumnCount; ++column)
            item->setText(column, QString::fromStdString(row[static_cast<size_t>(column)]));
        items.append(item);
    }
    lstView_->addTopLevelItems(items);
    FitReportListColumns(lstView_);
    // The fire results are stale in both outcomes below. Re-applying through ItemClicked marks
    // them again, which is harmless.
    calc_.MarkFireNeeded();
    // When the new rows hold the old model, ApplyModel re-applies it and the withdrawal below is
    // skipped.
    if (applied && ApplyModel(*applied)) return;
    lstView_->clearSelection();
    lstView_->setCurrentItem(nullptr);
    shownModelId_.clear();
    for (QLineEdit* box : txtFMSurf_)
        if (box && box != txtFMSurf_[8]) box->clear();
    ShowAppliedCaption("Please Select Fuel Model");
    emit modelWithdrawn();
}

bool SurfaceFuelView::HasModels() const { return lstView_->topLevelItemCount() > 0; }

std::optional<QString> SurfaceFuelView::AppliedModelId() const {
    const QList<QTreeWidgetItem*> selected = lstView_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // Column 2 holds the model identifier. ApplyModel and ShowAppliedModel match and record the
    // same column. Only the first selected row counts.
    return selected.front()->text(2);
}

std::optional<FuelModel> SurfaceFuelView::AppliedModel() const {
    const QList<QTreeWidgetItem*> selected = lstView_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const QTreeWidgetItem& row = *selected.front();
    // Parses a column strictly. When the text is no number, RaiseError is called with the column's
    // header caption and the offending text.
    auto number = [this, &row](int column) {
        const std::string text = row.text(column).toStdString();
        if (const auto value = TryStrictValue(text)) return *value;
        const QString header = lstView_->headerItem()->text(column);
        RaiseError(err::TypeMismatch, "Fuel model list, column " + header.toStdString() + ": \"" + text +
                                          "\" is not a number");
    };
    FuelModel m;
    m.Description = row.text(0).toStdString();
    m.FuelModelID = m.Key = row.text(2).toStdString();
    m.BulkDensityDepth = number(4);
    m.Loading1Hour = number(5);
    m.Loading10Hour = number(6);
    m.Loading100Hour = number(7);
    m.LoadingLiveHerb = number(8);
    m.LoadingLiveWoody = number(9);
    m.SurfaceToVolume1Hour = number(10);
    m.SurfaceToVolumeLiveHerb = number(11);
    m.SurfaceToVolumeLiveWoody = number(12);
    m.MoistureOfExtinction = number(13);
    // Column 14 is read with LeadingValue instead of the strict parse, so it never causes the
    // column error.
    m.HeatContentDead = LeadingValue(row.text(14).toStdString());
    m.HeatContentLiveHerb = number(15);
    m.HeatContentLiveWoody = number(16);
    m.HerbType = number(18);
    return m;
}

bool SurfaceFuelView::ApplyModel(const QString& id) {
    for (int i = 0; i < lstView_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstView_->topLevelItem(i);
        // Ids are compared trimmed and without regard to case; the first matching row is applied.
        if (item->text(2).trimmed().compare(id.trimmed(), Qt::CaseInsensitive) != 0) continue;
        ItemClicked(item);
        return true;
    }
    return false;
}

bool SurfaceFuelView::ApplyFirstModel() {
    QTreeWidgetItem* first = lstView_->topLevelItem(0);
    if (!first) return false;
    ItemClicked(first);
    return true;
}

void SurfaceFuelView::ApplySelectedModelAgain() {
    const QList<QTreeWidgetItem*> selected = lstView_->selectedItems();
    if (!selected.isEmpty()) ItemClicked(selected.front());
}

QString SurfaceFuelView::AppliedModelCaption() const { return lblModelSelected0_->text(); }

// Applying a model: the fire results are out of date, the table shows its
// loads and the page its name.
void SurfaceFuelView::ItemClicked(QTreeWidgetItem* item) {
    calc_.MarkFireNeeded();
    // ShowAppliedModel records shownModelId_ before the row is selected. The selection change then
    // reaches SelectionMoved, which finds the same id and returns instead of applying the row a
    // second time.
    ShowAppliedModel(item);
    lstView_->setCurrentItem(item);
    item->setSelected(true);
}

// The highlighted row is the model the run takes: when the highlight moves
// to another model (arrow keys, typing), that model is applied. A click that
// takes the highlight off (Ctrl) is followed by the click, which applies the
// row again; sorting keeps the highlight where it was and applies nothing.
void SurfaceFuelView::SelectionMoved() {
    const QList<QTreeWidgetItem*> selected = lstView_->selectedItems();
    if (selected.isEmpty() || selected.front()->text(2) == shownModelId_) return;
    ItemClicked(selected.front());
}

void SurfaceFuelView::ShowAppliedModel(const QTreeWidgetItem* item) {
    shownModelId_ = item->text(2);
    // The model row is filled from list columns as follows: box 0 from column 3, the depth (box 1)
    // from column 4, and foliage fixed at "0.00".
    txtFMSurf_[0]->setText(item->text(3));
    txtFMSurf_[1]->setText(item->text(4));
    txtFMSurf_[2]->setText("0.00");
    // Box k takes column k + 2: box 3 gets column 5 (the 1-hour load read by AppliedModel) and box
    // 7 gets column 9 (live woody). Boxes 8 and 9 are not written.
    for (int k = 3; k <= 7; ++k) txtFMSurf_[k]->setText(item->text(k + 2));
    ShowAppliedCaption(item->text(0));
}

// A dynamic model's marker "d: " is not shown.
void SurfaceFuelView::ShowAppliedCaption(const QString& caption) {
    // Three characters are dropped after the "d:" marker, so "d: Mix" is shown as "Mix".
    const QString shown = caption.startsWith("d:") ? caption.mid(3) : caption;
    lblModelSelected0_->setText(shown);
    lblModelSelected0_->setToolTip(shown);
    emit modelApplied(shown);
}

// ---- The suggestion ----

void SurfaceFuelView::SetSuggestionAvailable(bool available, const QString& caption) {
    cmdSmartFind_->setEnabled(available);
    cmdSmartFind_->setText(caption);
}

// ---- The surface fuels table ----

SurfaceProfile SurfaceFuelView::Profile() const {
    SurfaceProfile p;
    for (int i : kProfileBoxes) p.values[i] = LeadingValue(txtDDWSurf_[i]->text().toStdString());
    const QString shown = txtDDWPCFile_->text();
    p.source.area = ControlTag(cmdDDW_);
    p.source.file = ControlTag(txtDDWPCFile_);
    // The profile counts as having no source when the shown text is empty, when it reads "None" in
    // any case, or when no area tag is set.
    p.source.none = shown.isEmpty() || shown.compare("None", Qt::CaseInsensitive) == 0 || p.source.area.isEmpty();
    return p;
}

void SurfaceFuelView::ShowProfile(const SurfaceProfile& profile, const std::array<bool, 10>& shown) {
    for (int i : kProfileBoxes) {
        // Boxes not flagged in `shown` are left as they are. A flagged box with no value is
        // emptied.
        if (!shown[i]) continue;
        const std::optional<double>& value = profile.values[i];
        txtDDWSurf_[i]->setText(value ? QString::fromStdString(FormatNumber(*value, "####0.00")) : QString());
    }
}

void SurfaceFuelView::ShowProfileSource(const SurfaceProfileSource& source, const QString& description) {
    txtDDWPCFile_->setText(description);
    SetControlTag(txtDDWPCFile_, source.file);
    SetControlTag(cmdDDW_, source.area);
}

void SurfaceFuelView::ShowNoProfile() {
    txtDDWPCFile_->setText("None");
    SetControlTag(txtDDWPCFile_, QString());
    SetControlTag(cmdDDW_, QString());
    // Box 8, the locked sum with foliage, is not cleared here.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) txtDDWSurf_[i]->clear();
}

void SurfaceFuelView::EmptyLoadTable() {
    // Indices 0 to 5 exist in all three rows, so no null check is needed. The crown row lacks only
    // 7 and 9.
    for (int i = 0; i <= 5; ++i)
        for (auto* row : {&txtKVSurf_, &txtDDWSurf_, &txtTotSurf_}) (*row)[i]->clear();
    for (int i = 0; i <= 7; ++i) txtFMSurf_[i]->clear();
}

void SurfaceFuelView::ShowTakenProfile(const std::array<QString, 10>& shown) {
    for (int i : kProfileBoxes) txtDDWSurf_[i]->setText(shown[i]);
}

void SurfaceFuelView::ShowSmallLoadWithFoliage(const std::optional<double>& load) {
    if (load) txtDDWSurf_[0]->setText(QString::fromStdString(FormatNumber(*load, "###0.00")));
    else txtDDWSurf_[0]->clear();
}

double SurfaceFuelView::TotalSmallLoadWithFoliage() const {
    // Box 8 of the total row is the 0 to 3 in loading with foliage. OfferSuggestion and
    // EnableSuggestionByTotal test it against 0.
    return LeadingValue(txtTotSurf_[8]->text().toStdString());
}

std::array<double, 10> SurfaceFuelView::RowShown(TableRow row) const {
    const std::array<QLineEdit*, 10>& boxes =
        row == TableRow::Crown ? txtKVSurf_ : row == TableRow::Profile ? txtDDWSurf_ : txtTotSurf_;
    std::array<double, 10> values{};
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]) values[i] = LeadingValue(boxes[i]->text().toStdString());
    return values;
}

// The box formats itself to two decimals.
void SurfaceFuelView::EnterTotalDepth(double depth) {
    // Writing the text fires the total row's handlers: Reformat rounds the text to two decimals
    // and OfferSuggestion updates the suggest key.
    txtTotSurf_[1]->setText(QString::fromStdString(GeneralNumberText(depth)));
}

void SurfaceFuelView::FocusProfileSource() { txtDDWPCFile_->setFocus(); }

// The total row's woody box (9) is never computed and keeps its text.
void SurfaceFuelView::ClearCrownAndTotalRows() {
    for (int i = 0; i <= 8; ++i) {
        // The null crown boxes are skipped; total box 9 is outside the loop.
        if (QLineEdit* box = txtKVSurf_[i]) box->clear();
        txtTotSurf_[i]->clear();
    }
}

void SurfaceFuelView::HideFuelbedDepthSuggestion() { cmdSuggestFBD_->hide(); }

void SurfaceFuelView::ShowFireOnlyMode(bool fireOnly) {
    if (fireOnly) {
        // In fire-only mode every profile box is unlocked, including the sums 0 and 8. The crown
        // and total rows are locked at "0.00".
        for (int i = 0; i <= 9; ++i) {
            if (QLineEdit* box = txtKVSurf_[i]) {
                box->setText("0.00");
                Lock(box);
            }
            txtDDWSurf_[i]->setText("0.00");
            Unlock(txtDDWSurf_[i]);
            txtTotSurf_[i]->setText("0.00");
            Lock(txtTotSurf_[i]);
        }
        return;
    }
    // Box 0 keeps the state it has.
    for (int i = 1; i <= 9; ++i) Unlock(txtDDWSurf_[i]);
    // After unlocking boxes 1 to 9, box 8 is locked again, so the sum with foliage stays closed to
    // typing in tree-list mode.
    Lock(txtDDWSurf_[8]);
}

}  // namespace kv
