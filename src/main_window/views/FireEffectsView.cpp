/*
 * Shows a run's fire effects: a sortable list of per-tree effects and a frame with the fire size,
 * the scorch height and the hours the fire has grown. The hours box is the only input; its edits
 * emit hoursChanged, while loadingHours_ keeps hours set from code silent. Results arrive through
 * Show. They go back out through TreeEffectsShown, in the list's current sort, and through
 * FillShownRun, which copies the shown texts into the run log record.
 */
#include "main_window/views/FireEffectsView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/store/FireRunShown.h"
#include "main_window/views/FireResultTexts.h"
#include "main_window/views/KeyFilters.h"
#include "main_window/views/ReportLists.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/ChildSignals.h"
#include "window_conventions/Controls.h"
#include "window_conventions/FileHelpers.h"

namespace kv {

using namespace controls;

namespace {

// The caption goes in column 0 as the box's buddy, the box in column 1, and an optional widget in
// column 2.
void AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* box, QWidget* extra = nullptr) {
    QLabel* label = Caption(caption);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
}

// Signals are blocked so a result set from code runs no textChanged handler, such as the
// double-ellipse reformat.
void ShowText(QLineEdit* box, const std::string& text) {
    const QSignalBlocker quiet(box);
    box->setText(QString::fromStdString(text));
}

constexpr const char* kHoursCaption = "Hours Fire Has Been Growing";
// A row's place in the run's list of trees, whatever the list's sort.
constexpr int kRunOrderRole = Qt::UserRole + 1;

}  // namespace

FireEffectsView::FireEffectsView(QWidget* parent) : QWidget(parent) {
    setObjectName("tabFireEffects");
    lstTreeEffects_ = ReportList("lstTreeEffects");
    LayOutReportList(lstTreeEffects_, TreeEffectsListColumns());
    headingSort_ = std::make_unique<KeyedHeadingSort>(lstTreeEffects_, TreeEffectsSortColumn);

    auto* other = Frame("freOtherEffects", "Other Effects");
    txtHours_ = Number("txtHours", " ");
    txtAcresSE_ = Display("txtAcresSE");
    txtAcresDE_ = Display("txtAcresDE");
    lblROSUsed_ = Caption(" ", "lblROSUsed");
    txtScorchHeight_ = Display("txtScorchHeight");
    auto* grid = new QGridLayout(other);
    AddRow(grid, 0, kHoursCaption, txtHours_, lblROSUsed_);
    AddRow(grid, 1, "Single Ellipse Fire Size (ac)", txtAcresSE_);
    AddRow(grid, 2, "Double Elliptical Fire Size(ac)", txtAcresDE_);
    AddRow(grid, 3, "Scorch Height (ft)", txtScorchHeight_);
    // Column 3 stays empty; stretching it keeps the used columns at their natural width.
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTreeEffects_, 1);
    layout->addWidget(other);

    // Each change runs HoursEdited, and leaving the box runs HoursFinished, which puts 1 in place
    // of anything not above 0.
    connect(txtHours_, &QLineEdit::textChanged, this, [this] { GuardBoxHandler(*txtHours_, [this] { HoursEdited(); }); });
    connect(txtHours_, &QLineEdit::editingFinished, this,
            [this] { GuardBoxHandler(*txtHours_, [this] { HoursFinished(); }); });
    FilterKeys(txtHours_, KeyRule::Decimal);
    SelectAllOnFocus(txtHours_);
    // The setText inside the handler emits textChanged again. reformatting_ makes that nested call
    // return at once, so the text is formatted once and the handler does not recurse.
    connect(txtAcresDE_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (reformatting_) return;
        reformatting_ = true;
        GuardBoxHandler(*txtAcresDE_, [&] { txtAcresDE_->setText(FormatTwoDecimals(text)); });
        reformatting_ = false;
    });
}

FireEffectsView::~FireEffectsView() { DisconnectChildrenFrom(*this); }

// ---- Hours ----

double FireEffectsView::HoursForRun() const {
    const std::string text = txtHours_->text().toStdString();
    // A text that is wholly a number is returned as it is.
    if (const auto whole = TryStrictValue(text)) return *whole;
    // Less than an hour ("", "0.") is the run's to raise to 1.
    const double hours = BoxLeadingValue(*txtHours_);
    // Any text that is not a number yet leads with 1 or more raises, naming the hours box.
    if (hours < 1) return hours;
    RaiseError(err::TypeMismatch, std::string(kHoursCaption) + ": \"" + text + "\" is not a number");
}

// Empty unless the text is wholly a number.
std::optional<double> FireEffectsView::Hours() const { return TryStrictValue(txtHours_->text().toStdString()); }

void FireEffectsView::SetHours(double hours) {
    // loadingHours_ brackets the setText so that HoursEdited emits no hoursChanged for hours set
    // from code.
    loadingHours_ = true;
    txtHours_->setText(QString::fromStdString(PlainNumberText(hours)));
    loadingHours_ = false;
}

// A number above 0 recomputes the fire size; what is being typed ("0",
// "0.", "") waits for the end of the edit, which puts 1 in its place.
void FireEffectsView::HoursEdited() {
    if (loadingHours_) return;
    if (BoxLeadingValue(*txtHours_) > 0) emit hoursChanged();
}

void FireEffectsView::HoursFinished() {
    // The negated test also catches NaN. The "1" it writes fires textChanged, so HoursEdited then
    // emits hoursChanged for 1 hour.
    if (!(BoxLeadingValue(*txtHours_) > 0)) txtHours_->setText("1");
}

// ---- Results ----

void FireEffectsView::Show(const FireRunResult& r) {
    // The tree rows are replaced only when the run produced tree effects; otherwise the list keeps
    // its rows.
    if (r.treeEffects) ShowTreeEffects(*r.treeEffects);
    // The run raised hours below 1 up to 1. The box now shows 1 without emitting hoursChanged.
    if (r.growth.hoursRaised) SetHours(1);
    ShowFireSize(r.growth.acres, QString::fromStdString(RateUsedText(r.crown.fireRateOfSpread)));
    scorchHeight_ = r.scorchHeight;
    ShowText(txtScorchHeight_, FigureText(r.scorchHeight, "##0.0"));
}

void FireEffectsView::ShowFireSize(double acres, const QString& rateUsed) {
    // Only the single-ellipse box is written here; the double-ellipse box keeps its text.
    acres_ = acres;
    ShowText(txtAcresSE_, FormatNumber(acres, "###,##0.00"));
    lblROSUsed_->setText(rateUsed);
}

void FireEffectsView::ShowTreeEffects(const std::vector<TreeEffect>& trees) {
    treeEffects_ = trees;
    lstTreeEffects_->clear();
    const QTreeWidgetItem* header = lstTreeEffects_->headerItem();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(trees.size()));
    for (const TreeEffect& tree : trees) {
        const TreeEffectsRowTexts row = TreeEffectsRowOf(tree);
        auto* item = new QTreeWidgetItem;
        // items.size() before the append equals the tree's index in trees, so row i stores i.
        item->setData(0, kRunOrderRole, items.size());
        for (int column = 0; column < static_cast<int>(row.size()); ++column) {
            item->setText(column, QString::fromStdString(row[column]));
            // Each cell takes its column heading's alignment.
            item->setTextAlignment(column, Qt::Alignment(header->textAlignment(column)));
        }
        items.append(item);
    }
    lstTreeEffects_->addTopLevelItems(items);
    FitReportListColumns(lstTreeEffects_);
    // The new rows in the order the user last chose.
    headingSort_->SortAgain();
}

std::vector<TreeEffect> FireEffectsView::TreeEffectsShown() const {
    std::vector<TreeEffect> shown;
    shown.reserve(treeEffects_.size());
    for (int i = 0; i < lstTreeEffects_->topLevelItemCount(); ++i)
        shown.push_back(treeEffects_.at(lstTreeEffects_->topLevelItem(i)->data(0, kRunOrderRole).toULongLong()));
    return shown;
}

void FireEffectsView::ClearTreeEffects() {
    treeEffects_.clear();
    lstTreeEffects_->clear();
}

void FireEffectsView::ClearResults() {
    ClearTreeEffects();
    // Cleared through ShowText, so the double-ellipse reformat does not run on the empty text.
    for (QLineEdit* box : {txtAcresSE_, txtAcresDE_, txtScorchHeight_}) ShowText(box, std::string());
    lblROSUsed_->setText(" ");
    // The stored acres and scorch height become empty rather than 0.
    acres_.reset();
    scorchHeight_.reset();
}

// ---- The run log ----

void FireEffectsView::FillShownRun(FireRunShown& s) const {
    // The record gets the texts as shown rather than numbers, and every column of each tree row in
    // the list's displayed order.
    s.Hours = txtHours_->text();
    s.FireSizeAcres = txtAcresSE_->text();
    s.TreeEffects.clear();
    s.TreeEffects.reserve(lstTreeEffects_->topLevelItemCount());
    for (int i = 0; i < lstTreeEffects_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstTreeEffects_->topLevelItem(i);
        QStringList cells;
        for (int column = 0; column < lstTreeEffects_->columnCount(); ++column) cells << item->text(column);
        s.TreeEffects.push_back(cells);
    }
}

}  // namespace kv
