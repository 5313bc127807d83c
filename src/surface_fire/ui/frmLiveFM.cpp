/*
 * Shows five vegetation stages as radio buttons in one exclusive group. Copy and Close stores the
 * checked stage's moisture and accepts. No stage starts checked, so accepting with none checked
 * leaves the stored moisture unset. The caption set here is the herb caption, and a caller may
 * replace it after construction.
 */
#include "surface_fire/ui/frmLiveFM.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "surface_fire/ui/DialogParts.h"
#include "window_conventions/FlatBorders.h"

namespace kv {
namespace {

// Pairs each displayed caption with the whole percentage that is copied.
struct Stage {
    const char* caption;
    int moisture;  // %
};

// The runs of blanks push the percentages to the right, as the dialog shows them.
constexpr std::array<Stage, 5> kStages{{
    {"Fresh foliage, annuals developing, early in growing cycle                                                  300%", 300},
    {"Maturing foliage, still developing with full turgor                                                                  200%", 200},
    {"Mature foliage, new growth complete and comparable to older perennial foliage                 100%", 100},
    {"Entering dormancy, coloration starting, some leaves may have dropped from stem              50%", 50},
    {"Completely cured                                                                                                                  30%", 30},
}};

}  // namespace

frmLiveFM::frmLiveFM(QWidget* parent) : QDialog(parent) {
    SetUpAssistantDialog(this, "frmLiveFM", "Estimate Herb Fuel Moisture");

    auto* stateHeading = new QLabel("State of Vegetative Development");
    auto* moistureHeading = new QLabel("Moisture Content (percent)");
    QFont bold = moistureHeading->font();
    bold.setBold(true);
    stateHeading->setFont(bold);
    moistureHeading->setFont(bold);

    auto* grid = new QGridLayout;
    grid->addWidget(stateHeading, 0, 0);
    grid->addWidget(moistureHeading, 0, 1, Qt::AlignRight);
    // A QButtonGroup is exclusive by default, so at most one stage is checked. It is parented to
    // the dialog, which frees it.
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        optMC[i] = new QRadioButton(kStages[i].caption);
        optMC[i]->setObjectName(QString("optMC_%1").arg(i));
        optMC[i]->setLayoutDirection(Qt::RightToLeft);  // caption left of the button
        group->addButton(optMC[i]);
        // Spans both columns so the caption runs under both headings, with its percentage under
        // the moisture heading.
        grid->addWidget(optMC[i], static_cast<int>(i) + 1, 0, 1, 2);
    }

    cmdClose = DialogButton("cmdClose", "Copy and Close");
    cmdCancel = DialogButton("cmdCancel", "Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow(cmdClose, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FlattenFormControls(this);

    connect(cmdClose, &QPushButton::clicked, this, &frmLiveFM::CopyAndClose);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLiveFM::reject);
}

void frmLiveFM::CopyAndClose() {
    // For example, checking "Mature foliage" gives 100. With nothing checked, the loop assigns
    // nothing.
    for (std::size_t i = 0; i < kStages.size(); ++i)
        if (optMC[i]->isChecked()) moisture_ = kStages[i].moisture;
    // Accepts even with no stage checked.
    accept();
}

}  // namespace kv
