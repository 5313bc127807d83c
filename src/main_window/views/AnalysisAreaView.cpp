/*
 * Edits an analysis area's identity in a group box: its name, organization, who took the
 * inventory, the date, the equation set and the slope. Read gathers the boxes into an
 * AnalysisAreaIdentity, and Show writes one back. FillSlopeList gives the slope combo its 0 to 100
 * entries. An equation set change, or a slope chosen or typed by the user, marks the crown
 * calculation needed in CalcState, and the equation set also goes straight into the current
 * boundary unit. One button opens and closes a floating calendar, and its caption holds the open
 * state.
 */
#include "main_window/views/AnalysisAreaView.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/Floating.h"
#include "model/BoundaryUnit.h"
#include "window_conventions/Controls.h"
#include "window_conventions/NumberKeys.h"

namespace kv {

using namespace controls;

namespace {
// Turns the twip offsets into pixels: 100 twips give 6 px and 450 twips give 30 px.
constexpr int kTwipsPerPixel = 15;
const char* const kCalendarCaption = "Calendar...";
}  // namespace

AnalysisAreaView::AnalysisAreaView(CalcState& calc, ProgramState& program, QWidget* parent)
    : QGroupBox("Analysis Area", parent), calc_(calc), program_(program) {
    setObjectName("freAnalysisArea");
    txtName_ = Text("txtName", "Untitled", "Enter the Name of the Analysis Area");
    txtOrg_ = Text("txtOrg", QString(), "Enter the name of your organization");
    txtInventoryBy_ = Text("txtInventoryBy", QString(), "Enter names or initials of those taking the inventory ");
    txtDate_ = Text("txtDate", QString(), "Enter the date the inventory was performed");
    cmdCalendar_ = Button("cmdCalendar", kCalendarCaption, "Set the Date using the Calendar Tool");
    cboEastWest_ = Combo("cboEastWest", false, "Select an Equation Set");
    cboEastWest_->setMinimumContentsLength(20);
    // Row 0 is side 0, row 1 side 1 of the equation sets.
    cboEastWest_->addItems(EquationSetNames());
    cboSlope_ = Combo(ArrayName("cboSlope", 0), true);
    cmdNotes_ = Button("cmdNotes", "Notes ...", "Edit Notes");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Caption("Area Name"), 0, 0);
    grid->addWidget(txtName_, 0, 1);
    grid->addWidget(Caption("Organization"), 1, 0);
    grid->addWidget(txtOrg_, 1, 1);
    grid->addWidget(Caption("Taken By"), 2, 0);
    grid->addWidget(txtInventoryBy_, 2, 1);
    grid->addWidget(Caption("Date Taken"), 0, 2);
    grid->addWidget(txtDate_, 0, 3);
    grid->addWidget(cmdCalendar_, 0, 4);
    grid->addWidget(Caption("Equation Set"), 1, 2);
    grid->addWidget(cboEastWest_, 1, 3, 1, 2);
    grid->addWidget(Caption("Slope (%)"), 2, 2);
    grid->addWidget(cboSlope_, 2, 3);
    grid->addWidget(cmdNotes_, 2, 4);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);

    // The calendar floats over the window, hidden until asked for.
    calDate_ = new QCalendarWidget(this);
    calDate_->setObjectName("calDate");
    calDate_->setGridVisible(true);
    calDate_->hide();

    // The four text boxes are filtered so that each selects all its text on focus.
    for (QLineEdit* box : {txtName_, txtOrg_, txtInventoryBy_, txtDate_}) box->installEventFilter(this);
    FilterNumberKeys(cboSlope_);
    connect(cmdCalendar_, &QPushButton::clicked, this, &AnalysisAreaView::ToggleCalendar);
    connect(calDate_, &QCalendarWidget::clicked, this, &AnalysisAreaView::CalendarDateChosen);
    connect(cmdNotes_, &QPushButton::clicked, this, &AnalysisAreaView::notesRequested);
    connect(cboEastWest_, &QComboBox::currentIndexChanged, this, &AnalysisAreaView::EquationSetChosen);
    // A choice from the slope list (also of the entry it shows) marks the
    // crown calculation needed, and so does a typed slope: the fuel-bed
    // depths of the next calculation follow it.
    connect(cboSlope_, &QComboBox::currentIndexChanged, this, [this](int row) {
        // Row -1 comes from a cleared index, as in ShowSlope, and marks nothing.
        if (row >= 0) calc_.MarkCrownNeeded();
    });
    // activated also fires when the user picks the entry already shown, which currentIndexChanged
    // does not report.
    connect(cboSlope_, &QComboBox::activated, &calc_, &CalcState::MarkCrownNeeded);
    // textEdited fires only on user typing, not on setEditText, so Show and ShowSlope do not mark
    // the calculation needed through this connection.
    connect(cboSlope_->lineEdit(), &QLineEdit::textEdited, &calc_, &CalcState::MarkCrownNeeded);
    // Fires on every text change, including those made by ShowSlope and ShowEmptySlopeAsZero.
    connect(cboSlope_, &QComboBox::currentTextChanged, this, &AnalysisAreaView::slopeTextChanged);
}

AnalysisAreaIdentity AnalysisAreaView::Read() const {
    AnalysisAreaIdentity a;
    a.name = txtName_->text();
    a.organization = txtOrg_->text();
    a.takenBy = txtInventoryBy_->text();
    a.dateTaken = txtDate_->text();
    a.slopePercent = LeadingValue(cboSlope_->currentText().toStdString());
    // Only row 1 reads as NorthwestPacificCoast; row 0 and no choice (-1) both read as
    // Intermountain.
    a.equationSet = cboEastWest_->currentIndex() == 1 ? EquationSet::NorthwestPacificCoast : EquationSet::Intermountain;
    return a;
}

void AnalysisAreaView::Show(const AnalysisAreaIdentity& a) {
    // If the set differs from the one shown, the index change runs EquationSetChosen, which marks
    // the calculation needed and writes the side into the current boundary unit.
    ShowEquationSet(a.equationSet);
    txtName_->setText(a.name);
    txtOrg_->setText(a.organization);
    txtDate_->setText(a.dateTaken);
    txtInventoryBy_->setText(a.takenBy);
    ShowSlope(a.slopePercent);
}

// Shown as typed (a number in its shortest form): no choice from the list.
void AnalysisAreaView::ShowSlope(double percent) {
    // Clearing the index first detaches the shown text from the list. The resulting -1 is ignored
    // by the slope handler.
    cboSlope_->setCurrentIndex(-1);
    cboSlope_->setEditText(QString::fromStdString(PlainNumberText(percent)));
}

void AnalysisAreaView::ShowEquationSet(EquationSet set) {
    cboEastWest_->setCurrentIndex(set == EquationSet::NorthwestPacificCoast ? 1 : 0);
}

QString AnalysisAreaView::SlopeText() const { return cboSlope_->currentText(); }

void AnalysisAreaView::ShowEmptySlopeAsZero() {
    // Only an empty box changes; any other text stays as it is.
    if (cboSlope_->currentText().isEmpty()) cboSlope_->setEditText("0");
}

void AnalysisAreaView::FillSlopeList() {
    // Eleven entries: 0, 10, ..., 100.
    for (int i = 0; i <= 10; ++i) cboSlope_->addItem(QString::fromStdString(BlankLedNumberText(10.0 * i)));
    cboSlope_->setCurrentIndex(0);
}

void AnalysisAreaView::EquationSetChosen(int row) {
    calc_.MarkCrownNeeded();
    // The analysis area of the last calculation takes the side at once.
    if (program_.CurrentBoundaryUnit) program_.CurrentBoundaryUnit->EastWest = static_cast<int16_t>(row);
}

// ---- Calendar ----

bool AnalysisAreaView::CalendarOpen() const { return calDate_->isVisible(); }

void AnalysisAreaView::ToggleCalendar() {
    // Below the date box, in the frame's coordinates.
    const QPoint below = txtDate_->pos() + QPoint(100 / kTwipsPerPixel, txtDate_->height() + 450 / kTwipsPerPixel);
    calDate_->adjustSize();
    FloatOverWindow(calDate_, this, below);
    // The caption holds the state: any caption other than kCalendarCaption means the calendar is
    // open, so this branch closes it.
    if (cmdCalendar_->text() != kCalendarCaption) {
        cmdCalendar_->setText(kCalendarCaption);
        cmdCalendar_->setFocus();
        txtDate_->setFocus();
        calDate_->hide();
        return;
    }
    cmdCalendar_->setText("Close Calendar");
    // Empty text, text ReadDate rejects, or a day QDate finds invalid all open the calendar on
    // today.
    const std::optional<CalendarDate> typed = ReadDate(txtDate_->text().trimmed().toStdString());
    const QDate date = typed ? QDate(typed->year, typed->month, typed->day) : QDate();
    calDate_->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    calDate_->setFocus();
}

void AnalysisAreaView::CalendarDateChosen(const QDate& date) {
    // The calendar is open when a date is clicked, so this toggle closes it and restores the
    // caption.
    txtDate_->setText(date.toString("MM/dd/yyyy"));
    ToggleCalendar();
}

bool AnalysisAreaView::eventFilter(QObject* watched, QEvent* event) {
    // An identity box selects its whole text when it gets the focus.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace kv
