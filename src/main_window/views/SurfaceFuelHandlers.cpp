// The handlers of the surface fuel page: the self-formatting rows of the
// table, the profile's key filter and repair rule, Clear, the fuel model
// list's clicks and sorts, and the suggestion.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/views/ControlTags.h"
#include "main_window/views/KeyFilters.h"
#include "main_window/views/ReportLists.h"
#include "main_window/views/SurfaceFuelView.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/StatusLine.h"

namespace kv {

namespace {

constexpr int kScoreColumn = 1;       // "Wt. % Diff."
constexpr int kScoreSortColumn = 20;  // "Score Sort"
constexpr int kSequenceColumn = 37;   // "Seq"
constexpr int kCategoryColumn = 17;   // "Fuel Model Category"

double ValueOf(const QString& text) { return LeadingValue(text.toStdString()); }

}  // namespace

void SurfaceFuelView::Reformat(QLineEdit* box) {
    if (reformatting_) return;
    const QString formatted = FormatTwoDecimals(box->text());
    if (formatted == box->text()) return;
    reformatting_ = true;
    box->setText(formatted);
    reformatting_ = false;
}

void SurfaceFuelView::ConnectTable() {
    // The crown row, the total row and the model row show two decimals.
    for (auto* row : {&txtKVSurf_, &txtTotSurf_, &txtFMSurf_}) {
        for (QLineEdit* box : *row) {
            if (!box) continue;
            connect(box, &QLineEdit::textChanged, this, [this, box] { GuardBoxHandler(*box, [&] { Reformat(box); }); });
        }
    }
    for (QLineEdit* box : txtTotSurf_)
        if (box) connect(box, &QLineEdit::textChanged, this, &SurfaceFuelView::OfferSuggestion);
    for (QLineEdit* box : txtDDWSurf_) {
        if (!box) continue;
        SelectAllOnFocus(box);
        box->installEventFilter(this);
        // The totals worked out from the profile can reach beyond what a
        // double holds: that is reported here, naming the box.
        connect(box, &QLineEdit::textChanged, this, [this, box] { GuardBoxHandler(*box, [this] { emit profileChanged(); }); });
        // Leaving a profile box shows its number with two decimals.
        connect(box, &QLineEdit::editingFinished, this, [box] {
            if (box->isReadOnly()) return;
            GuardBoxHandler(*box, [box] {
                box->setText(QString::fromStdString(FormatNumber(BoxLeadingValue(*box), "####0.00")));
            });
        });
    }
    connect(cmdClear_, &QPushButton::clicked, this, &SurfaceFuelView::Clear);
    connect(cmdDDW_, &QPushButton::clicked, this, [this] { emit loadingSourcesRequested(); });
    connect(cmdSuggestFBD_, &QPushButton::clicked, this, [this] { emit fuelbedDepthSuggestionRequested(); });
}

void SurfaceFuelView::Connect() {
    connect(lstView_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ItemClicked(item); });
    // The arrow keys and typing move the chosen row as a click does.
    connect(lstView_, &QTreeWidget::itemSelectionChanged, this, &SurfaceFuelView::SelectionMoved);
    connect(cmdDefaultSort_, &QPushButton::clicked, this, &SurfaceFuelView::DefaultSort);
    // `activated` is the user's choice; filling the list is none.
    connect(cboFuelModelSet_, &QComboBox::activated, this, [this] { emit setChosen(); });
    for (int i = 1; i <= 4; ++i)
        connect(chkFMDisplay_[i], &QCheckBox::clicked, this, [this] { emit categoriesChanged(); });
    connect(cmdSmartFind_, &QPushButton::clicked, this, [this] { emit suggestionRequested(); });
}

void SurfaceFuelView::SortByDefaultOrder() { headingSort_->SortBy(kSequenceColumn, Qt::AscendingOrder); }

void SurfaceFuelView::DefaultSort() {
    SortByDefaultOrder();
    lstView_->setFocus();
}

// The profile emptied but for the live loads, and no source.
void SurfaceFuelView::Clear() {
    for (int i = 1; i <= 6; ++i) txtDDWSurf_[i]->setText("0");
    txtDDWPCFile_->setText("None");
    SetControlTag(txtDDWPCFile_, QString());
    SetControlTag(cmdDDW_, QString());
    txtDDWPCFile_->setFocus();
}

// Digits, Backspace and one point; a key taken marks the profile as typed.
bool SurfaceFuelView::ProfileKey(QLineEdit* box, const QString& typed) {
    if (typed.isEmpty()) return true;
    if (!KeyAccepted(*box, KeyRule::Decimal, typed)) return false;
    txtDDWPCFile_->setText("Maunally Enter or Modified");
    lastProfileText_ = box->text();
    return true;
}

// An empty box holds 0; a text that is no number (nor a lone point) goes
// back to what it was before the last key.
void SurfaceFuelView::ProfileKeyReleased(QLineEdit* box) {
    const QString text = box->text();
    if (text.isEmpty()) box->setText("0");
    else if (text != "." && !TryStrictValue(text.toStdString())) box->setText(lastProfileText_);
}

bool SurfaceFuelView::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && !box->isReadOnly() && event->type() == QEvent::KeyPress)
        return !ProfileKey(box, static_cast<QKeyEvent*>(event)->text());
    if (box && !box->isReadOnly() && event->type() == QEvent::KeyRelease) ProfileKeyReleased(box);
    return QWidget::eventFilter(watched, event);
}

// With no dead and down fuel there is nothing to suggest models for.
void SurfaceFuelView::OfferSuggestion() {
    if (TotalSmallLoadWithFoliage() == 0) {
        ShowStatus(0, "Total Surface Loading is Zero");
        SetSuggestionAvailable(false, "Can't Suggest Fuel Models");
    } else {
        ShowStatus(0, QString());
        EnableSuggestion();
    }
}

void SurfaceFuelView::EnableSuggestion() { SetSuggestionAvailable(true, "Suggest Fuel Models"); }

void SurfaceFuelView::EnableSuggestionByWeights(bool addUpToOne) {
    if (addUpToOne) EnableSuggestion();
    else SetSuggestionAvailable(false, "Fix Weighting Factors");
}

void SurfaceFuelView::EnableSuggestionByTotal() {
    const bool load = TotalSmallLoadWithFoliage() != 0;
    if (!load) ShowStatus(0, "Total Surface Loading is Zero");
    cmdSmartFind_->setEnabled(load);
}

void SurfaceFuelView::Suggest(const SuggestionWeights& weights, int primaryCarrier) {
    if (!WeightsAddUpToOne(weights)) {
        ShowStatus(1, "Total Weighting does not equal 1, Please Correct.");
        return;
    }
    auto total = [this](int i) { return ValueOf(txtTotSurf_[i]->text()); };
    const SurfaceFuelBed profile{total(1), total(3), total(3) + total(4) + total(5)};
    for (int i = 0; i < lstView_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstView_->topLevelItem(i);
        auto load = [row](int column) { return ValueOf(row->text(column)); };
        const SurfaceFuelBed model{load(4), load(5), load(5) + load(6) + load(7)};
        const int category = row->text(kCategoryColumn).left(1).toInt();
        const std::optional<double> score = SuggestionScore(profile, model, category, primaryCarrier, weights);
        row->setText(kScoreColumn, score ? QString::fromStdString(FormatNumber(*score, "#####")) : QString());
        row->setText(kScoreSortColumn,
                     score ? QString::fromStdString(FormatNumber(*score, "0000000000")) : "0999999999");
    }
    headingSort_->SortBy(kScoreSortColumn, Qt::AscendingOrder);
    QTreeWidgetItem* best = lstView_->topLevelItem(0);
    if (!best) return;  // nothing listed: nothing to apply
    ItemClicked(best);
    lstView_->scrollToItem(best);
    lstView_->setFocus();
}

}  // namespace kv
