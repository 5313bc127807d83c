/*
 * Shows a modal, read-only list in one of two views, the species catalogue or a tree class
 * scenario. Each Load method records the view and clears the list. It then sets headings and
 * design widths through SetColumns and adds one row per entry. Next it lets FitColumnsToContents
 * widen or narrow the columns to the text, and finally sorts by the first column. Close accepts
 * the dialog.
 */
#include "reports/frmView.h"

#include <algorithm>
#include <numeric>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Format.h"
#include "common/Numbers.h"
#include "model/TreeSpecies.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/WidgetNames.h"

namespace kv {
namespace {

constexpr int kTwipsPerPixel = 15;
// The list's design width: 7665 / 15 = 511 pixels.
constexpr int kListWidthTwips = 7665;

// Formats through FormatNumber with the given pattern and converts the result to a QString.
QString Formatted(double value, const char* pattern) { return QString::fromStdString(FormatNumber(value, pattern)); }

}  // namespace

frmView::frmView(QWidget* parent) : QDialog(parent) {
    setObjectName("frmView");
    setModal(true);
    // 8025 x 5415 twips, which is 535 x 361 pixels.
    resize(8025 / kTwipsPerPixel, 5415 / kTwipsPerPixel);  // the list 7665 wide

    auto* listPanel = Named(new QWidget, "VideoSoftElastic2_1");
    lstView_ = Named(new QTreeWidget(listPanel), "lstView");
    lstView_->setRootIsDecorated(false);
    lstView_->setUniformRowHeights(true);
    // Items cannot be edited, and a click selects a whole row.
    lstView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 90 / kTwipsPerPixel, 90 / kTwipsPerPixel);
    listLayout->addWidget(lstView_);

    auto* strip = Named(new QWidget, "VideoSoftElastic2_0");
    strip->setFixedHeight(765 / kTwipsPerPixel);
    auto* close = Named(new CommandButton("Close"), "cmdClose");
    close->setMinimumSize(1395 / kTwipsPerPixel, 360 / kTwipsPerPixel);
    auto* buttons = new QHBoxLayout(strip);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addSpacing(150 / kTwipsPerPixel);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(listPanel, 1);
    outer->addWidget(strip);
    FlattenFormControls(this);
    ConnectButtonLooks(this);
    SetEnterButton(this, close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmView::SetColumns(const QStringList& headers, const std::vector<int>& widthsInTwips) {
    lstView_->setColumnCount(static_cast<int>(headers.size()));
    lstView_->setHeaderLabels(headers);
    // Only as many widths as are given are set; later columns keep the list's default width.
    for (std::size_t c = 0; c < widthsInTwips.size(); ++c)
        lstView_->setColumnWidth(static_cast<int>(c), widthsInTwips[c] / kTwipsPerPixel);
}

// Every column as wide as its widest value and its heading's longest word,
// and as wide as the design makes it where the list still holds them all:
// the headings wrap onto more lines, so that every column is seen whole
// within the window.
void frmView::FitColumnsToContents() {
    QHeaderView* header = lstView_->header();
    // Lets the heading text wrap onto several lines.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::Alignment(Qt::TextWordWrap));
    const QFontMetrics headings(header->font());
    const QFontMetrics values(lstView_->font());
    // Added to every measured width, for both values and heading words.
    constexpr int kPadding = 12;
    std::vector<int> needed, designed;
    for (int c = 0; c < lstView_->columnCount(); ++c) {
        int width = 0;
        for (int row = 0; row < lstView_->topLevelItemCount(); ++row)
            width = std::max(width, values.horizontalAdvance(lstView_->topLevelItem(row)->text(c)) + kPadding);
        // The heading is measured word by word, so it can wrap between words but never inside one.
        for (const QString& word : lstView_->headerItem()->text(c).split(' ', Qt::SkipEmptyParts))
            width = std::max(width, headings.horizontalAdvance(word) + kPadding);
        needed.push_back(width);
        // The design width is never narrower than what the column needs.
        designed.push_back(std::max(width, lstView_->columnWidth(c)));
    }
    // Pixels available for columns: the list's design width minus the vertical scroll bar and both
    // frame sides. For example, 511 − 17 − 2 × 1 = 492 with a 17-pixel scroll bar and a 1-pixel
    // frame.
    const int room = kListWidthTwips / kTwipsPerPixel - lstView_->verticalScrollBar()->sizeHint().width() -
                     2 * lstView_->frameWidth();
    // When the design widths together fit the room, they are used; otherwise every column drops to
    // its needed width. For example, design widths summing to 520 against a room of 492 give the
    // needed widths.
    const std::vector<int>& widths =
        std::accumulate(designed.begin(), designed.end(), 0) <= room ? designed : needed;
    int headingHeight = 0;
    for (int c = 0; c < lstView_->columnCount(); ++c) {
        lstView_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        // The bounding rectangle's 1000-pixel height only caps the measurement; the wrapped height
        // at the column's text width is what counts.
        headingHeight = std::max(headingHeight, headings.boundingRect(QRect(0, 0, widths[static_cast<std::size_t>(c)] - kPadding, 1000),
                                                                      Qt::TextWordWrap, lstView_->headerItem()->text(c))
                                                    .height());
    }
    // The header is made tall enough for the tallest wrapped heading plus padding.
    header->setMinimumHeight(headingHeight + kPadding);
}

void frmView::LoadSpecies(const TreeSpecies& catalogue) {
    view_ = kSpecies;
    setWindowTitle("Tree Species");
    lstView_->clear();
    // The other columns keep the list's default width (1440 twips).
    SetColumns({"Name", "Species ID", "Surrogate", "Pounds per Cu Ft", "Canopy Calcs"}, {2000, 1000, 1440, 1440});
    for (const Species& s : catalogue) {
        new QTreeWidgetItem(lstView_, {Text(s.SpeciesName), Text(s.SpeciesCode), Text(s.Surrogate),
                                       Formatted(s.PoundsPerCubicFeet, "####0.0"),
                                       s.exclude ? "Excluded" : "Included"});
    }
    // Widths are fitted before sorting; the order of the rows does not change them.
    FitColumnsToContents();
    lstView_->sortItems(0, Qt::AscendingOrder);
}

bool frmView::LoadTreeClasses(const std::vector<TreeClassRow>& classes) {
    view_ = kTreeClasses;
    lstView_->clear();
    // The list is cleared and view_ is set before this check, so with no classes the window shows
    // an empty list and keeps its old title.
    if (classes.empty()) return false;
    // The title takes the scenario name of the first row only.
    setWindowTitle("Tree Class Scenario used for this analysis: " + classes.front().SetName);
    SetColumns({"Tree Class", "Struct Stage", "Fract. Foliage", "Fract. 1-hr", "Fract. 10-hr", "Fract. 100-hr",
                "Fract. 1000-hr"},
               {1000, 1100, 1500, 1500, 1500, 1500});
    for (const TreeClassRow& row : classes) {
        QStringList texts = {QString::fromStdString(PlainNumberText(row.treeclassid)), row.StructStage};
        // Each fraction is shown with two decimals, so 0.333 shows as 0.33.
        for (double fraction : row.fractions) texts << Formatted(fraction, "0.00");
        new QTreeWidgetItem(lstView_, texts);
    }
    FitColumnsToContents();
    // Compared as text: classes 1, 2 and 10 list as 1, 10, 2.
    lstView_->sortItems(0, Qt::AscendingOrder);
    return true;
}

}  // namespace kv
