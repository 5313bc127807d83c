/*
 * Lays out three tab pages of sheltering conditions, each with radio options that carry a wind
 * adjustment factor, and two read-only boxes below them. All seven options share one exclusive
 * button group. Checking one calls Choose, which shows the factor and the midflame wind (the
 * 20-foot wind given at construction times the factor) and enables copying. Opening the dialog or
 * changing tab runs ClearSelect, so a choice is only ever on the visible page. CopyAndClose reads
 * the factor back from its box into Factor() and accepts.
 */
#include "surface_fire/ui/frmWindAdjust.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "surface_fire/ui/DialogParts.h"
#include "window_conventions/FlatBorders.h"

namespace kv {
namespace {

// Shown in both boxes while nothing is chosen.
const char* const kNone = "None";

QRadioButton* Option(const QString& name, const QString& caption) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    option->setLayoutDirection(Qt::RightToLeft);  // caption left of the button
    return option;
}

// The description sits in a boxed, wrapped label above the options; the stretch keeps them at the
// top of a taller page.
QWidget* Page(const QString& description, const std::vector<QRadioButton*>& options) {
    auto* page = new QWidget;
    auto* text = new QLabel(description);
    text->setWordWrap(true);
    text->setFrameShape(QFrame::Box);
    text->setMargin(4);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text);
    for (QRadioButton* option : options) layout->addWidget(option, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

}  // namespace

frmWindAdjust::frmWindAdjust(double twentyFootWind, QWidget* parent)
    : QDialog(parent), twentyFootWind_(twentyFootWind) {
    SetUpAssistantDialog(this, "frmWindAdjust", " ");

    // The factors in these captions are text only; the values used come from the table further
    // down and must be kept matching.
    OpUnshelteredFM[0] = Option("OpUnshelteredFM_0", "Fuel Model 4                                   (factor = 0.6)");
    OpUnshelteredFM[1] = Option("OpUnshelteredFM_1", "Fuel Model 13                                 (factor = 0.5)");
    OpUnshelteredFM[2] = Option("OpUnshelteredFM_2", "Fuel Model 1,2,3,4,5,6,7,10,11,12 (factor  = 0.4)");
    OpUnshelteredFM[3] = Option("OpUnshelteredFM_3", "Fuel Model 8,9                                (factor = 0.3)");
    optParitalSheltered = Option("optParitalSheltered", "All Fuel Models                (factor = 0.3)");
    optFullySheltered[0] = Option("optFullySheltered_0", "Open Stands - All Fuel Models         (factor = 0.2)");
    optFullySheltered[1] = Option("optFullySheltered_1", "Dense Stands - All Fuel Models       (factor = 0.1)");

    VideoSoftIndexTab1 = new QTabWidget;
    VideoSoftIndexTab1->setObjectName("VideoSoftIndexTab1");
    VideoSoftIndexTab1->addTab(
        Page("Fuel exposed directly to the wind, no overstory or sparse overstory; fuel beneath timber "
             "that has lost is foliage; fuel beneath timber near clearings; fuel high on ridges where "
             "trees offer little shelter from the wind.",
             {OpUnshelteredFM[0], OpUnshelteredFM[1], OpUnshelteredFM[2], OpUnshelteredFM[3]}),
        "Unsheltered Fuel");
    VideoSoftIndexTab1->addTab(
        Page("Fuel beneath patchy timber where it is not well sheltered; fuel beneath standing timber at "
             "midslope or higher on a mountain with wind blowing directly at the slope.",
             {optParitalSheltered}),
        "Partially Sheltered Fuel");
    VideoSoftIndexTab1->addTab(
        Page("Fuel sheltered beneath standing timber on flat or gentle slope or near the base of a "
             "mountain with steep slopes",
             {optFullySheltered[0], optFullySheltered[1]}),
        "Fully Sheltered Fuel");

    // One group across the pages so that a choice on one page clears the others.
    options_ = new QButtonGroup(this);
    // Each option's factor, in the same order as the captions above; two options share 0.3.
    const std::array<std::pair<QRadioButton*, double>, 7> factors{{
        {OpUnshelteredFM[0], 0.6}, {OpUnshelteredFM[1], 0.5}, {OpUnshelteredFM[2], 0.4},
        {OpUnshelteredFM[3], 0.3}, {optParitalSheltered, 0.3}, {optFullySheltered[0], 0.2},
        {optFullySheltered[1], 0.1}}};
    for (const auto& [option, factor] : factors) {
        options_->addButton(option);
        // The factor is copied into the lambda; toggled fires on unchecking too, so only the newly
        // checked option calls Choose.
        connect(option, &QRadioButton::toggled, this, [this, factor = factor](bool on) {
            if (on) Choose(factor);
        });
    }

    txtFactor = new QLineEdit(kNone);
    txtFactor->setObjectName("txtFactor");
    txtFactor->setReadOnly(true);
    txtWS = new QLineEdit(kNone);
    txtWS->setObjectName("txtWS");
    txtWS->setReadOnly(true);
    cmdClose = DialogButton("cmdClose", "Copy and Close");
    cmdCancel = DialogButton("cmdCancel", "Cancel");

    auto* Frame1 = new QGroupBox;
    Frame1->setObjectName("Frame1");
    auto* boxes = new QFormLayout;
    boxes->addRow("Factor Selected", txtFactor);
    boxes->addRow("Mid Flame Wind Speed", txtWS);
    auto* bottom = new QHBoxLayout(Frame1);
    bottom->addLayout(boxes);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    bottom->addWidget(cmdCancel);

    auto* heading = new QLabel("Wind Speed Adjustment Factor");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(VideoSoftIndexTab1);
    layout->addWidget(Frame1);
    setFixedWidth(520);
    FlattenFormControls(this);

    // A tab change empties the choice, so the boxes never show a factor from a page that is out of
    // sight.
    connect(VideoSoftIndexTab1, &QTabWidget::currentChanged, this, &frmWindAdjust::ClearSelect);
    connect(cmdClose, &QPushButton::clicked, this, &frmWindAdjust::CopyAndClose);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWindAdjust::reject);
    // Starts with nothing chosen and copying disabled, because no option is checked yet.
    ClearSelect();
    VideoSoftIndexTab1->setFocus();
}

void frmWindAdjust::ClearSelect() {
    // A group that must keep one choice cannot be emptied; let it go for a moment.
    options_->setExclusive(false);
    // Unchecking emits toggled(false), which the handlers above ignore.
    for (QAbstractButton* option : options_->buttons()) option->setChecked(false);
    options_->setExclusive(true);
    txtFactor->setText(kNone);
    txtWS->setText(kNone);
    // Copying needs a choice; Choose enables it again.
    cmdClose->setEnabled(false);
}

void frmWindAdjust::Choose(double factor) {
    txtFactor->setText(GeneralText(factor));
    // Example: a 20-foot wind of 20 with factor 0.4 shows 8 as the midflame wind.
    txtWS->setText(GeneralText(twentyFootWind_ * factor));
    cmdClose->setEnabled(true);
}

void frmWindAdjust::CopyAndClose() {
    // The factor is read from the box rather than kept, so it is the text shown; the button is
    // enabled only after Choose, so the box then holds a number.
    factor_ = BoxValue(txtFactor->text());
    accept();
}

}  // namespace kv
