/*
 * Lists the fixed critical bulk density rows in three unit columns and makes the first row
 * current. Copy and Close, or a double-click on a row, stores that row's lbs/ft3 value for
 * Chosen() and accepts. Close rejects and leaves no choice.
 */
#include "surface_fire/ui/frmCBDConvert.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Format.h"
#include "surface_fire/ui/CriticalBulkDensityTable.h"
#include "surface_fire/ui/DialogParts.h"

namespace kv {
namespace {

// At 15 twips per pixel, 900 twips gives 60 pixels per column.
constexpr int kColumnWidth = 900 / 15;  // twips to pixels

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern));
}

}  // namespace

frmCBDConvert::frmCBDConvert(QWidget* parent) : QDialog(parent) {
    SetUpAssistantDialog(this, "frmCBDConvert", "Assign a Critical Bulk Density");
    // A tool window whose close box closes like "Close".
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstValues = new QTreeWidget;
    lstValues->setObjectName("lstValues");
    lstValues->setRootIsDecorated(false);
    lstValues->setHeaderLabels({"kg/m3", "lbs/ft3", "lbs/ac-ft"});
    for (int column = 0; column < 3; ++column) lstValues->setColumnWidth(column, kColumnWidth);
    // The two English-unit headers are right-aligned to match the cell alignment set in AddToList.
    lstValues->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lstValues->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lstValues->header()->setStretchLastSection(false);
    // The width is 3 * 60 + 24 = 204 pixels, which is 24 pixels beyond the three columns, and it
    // is fixed.
    lstValues->setFixedWidth(3 * kColumnWidth + 24);
    lstValues->setMinimumHeight(240);

    cmdClose = DialogButton("cmdClose", "Copy and Close");
    cmdCancel = DialogButton("cmdCancel", "Close");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstValues);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (const CriticalBulkDensity& row : CriticalBulkDensities())
        AddToList(row.kgPerM3, row.lbsPerFt3, row.lbsPerAcreFoot);
    // Makes the first row current so Copy and Close has a row to copy. With an empty table,
    // topLevelItem(0) is null and nothing is current.
    lstValues->setCurrentItem(lstValues->topLevelItem(0));

    // The current row is read at click time, not when the connection is made.
    connect(cmdClose, &QPushButton::clicked, this, [this] { CopyAndClose(lstValues->currentItem()); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmCBDConvert::reject);
    connect(lstValues, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { CopyAndClose(row); });
}

void frmCBDConvert::AddToList(double Metric, double English, double lbs) {
    // Constructing the item with lstValues as its parent appends it to the list. The lbs/ac-ft
    // column uses GeneralText instead of a fixed pattern.
    auto* item = new QTreeWidgetItem(lstValues, {Formatted(Metric, "0.000"), Formatted(English, "0.0000"),
                                                 GeneralText(lbs)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

// The value is parsed back from column 1's displayed text, so it carries the four-decimal rounding
// of "0.0000". For example, 0.0312 is stored as shown.
void frmCBDConvert::CopyAndClose(QTreeWidgetItem* row) {
    // With no row chosen there is nothing to copy; the dialog still closes.
    if (row) chosen_ = BoxValue(row->text(1));
    accept();
}

}  // namespace kv
