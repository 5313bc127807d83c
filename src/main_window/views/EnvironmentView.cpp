/*
 * Builds the Environment page as two framed grids, the fire environment on the left and the
 * spotting inputs beside it, then chains the keyboard path and wires the signals; those two steps
 * come last because they touch boxes of both frames. Edits flow one way. Each change of an input
 * box marks the fire calculation needed through the shared CalcState, four environment boxes copy
 * their text into spotting twins, and the wind speed and adjustment factor rewrite the midflame
 * wind display. Reading turns box texts into FireEnvironment and SpottingInputs, strictly or
 * leniently by Reading mode; showing writes values back as text, which fires the same handlers as
 * typing.
 */
#include "main_window/views/EnvironmentView.h"

#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/views/KeyFilters.h"
#include "main_window/views/ReportLists.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/Controls.h"

namespace kv {

using namespace controls;

namespace {

// One input row: caption, box, range caption and an optional assistant.
// The spotting frame repeats captions of the environment frame: its boxes
// are named with the frame's word in front.
struct InputRows {
    // The grid the rows go into; Add fills columns 0 to 3 of one row of it.
    QGridLayout* grid;
    // The next row to fill. Add advances it, so after the last Add it names the first empty row,
    // where the frame builders put their stretch.
    int row = 0;
    // Put in front of each box's accessible name. It is empty for the environment frame and
    // "Spotting: " for the spotting frame, so the two boxes captioned "Temperature (F)" get
    // different names.
    QString namePrefix;
    // The caption becomes the box's buddy, so its mnemonic focuses the box. The range caption goes
    // in column 2 only when given, and the extra widget, an assistant button or a list, goes in
    // column 3.
    void Add(const QString& caption, QWidget* box, const QString& range = QString(), QWidget* extra = nullptr) {
        auto* label = WrappedCaption(caption);
        label->setBuddy(box);
        // simplified() collapses runs of blanks, so the caption "Slope  Steepness (%)" names its
        // box "Slope Steepness (%)".
        box->setAccessibleName(namePrefix + caption.simplified());
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (!range.isEmpty()) grid->addWidget(Caption(range), row, 2);
        if (extra) grid->addWidget(extra, row, 3);
        ++row;
    }
};

// Only a QLineEdit or a QComboBox may be passed: anything that is not a line edit is cast to a
// combo box without a check. For an editable combo the current text is the typed text.
QString TextOf(const QWidget* control) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    return static_cast<const QComboBox*>(control)->currentText();
}

// The lenient read: the number the text begins with, as BoxLeadingValue takes it. It is used for
// displays and the spotting boxes.
double ValueOf(const QWidget* control) { return BoxLeadingValue(*control, TextOf(control)); }

// The whole text as a number; raises naming the box when it is none.
double NumberOf(const QWidget* control, const QString& what) {
    const QString text = TextOf(control);
    // Only a text that is wholly a number passes. The message carries the caller's words, the
    // object name and the text as typed, e.g. The wind speed (txtWS) does not hold a number:
    // "12/3".
    if (const auto value = TryStrictValue(text.toStdString())) return *value;
    RaiseError(err::TypeMismatch, QString("%1 (%2) does not hold a number: \"%3\"")
                                      .arg(what, control->objectName(), text)
                                      .toStdString());
}

// A box of the fire environment as the run reads it: empty reads 0 (and
// fails the range check of a box that needs more; an empty temperature is
// refused on its own, since 0 deg F passes); any other text must be a
// number ("inf", "1.2.3" are none). Raises naming the box.
double RunValueOf(const QWidget* control) {
    // Whitespace alone counts as empty here and reads 0 as well.
    if (TextOf(control).trimmed().isEmpty()) return 0;
    return NumberOf(control, BoxCaption(*control));
}

QString PlainText(double value) { return QString::fromStdString(PlainNumberText(value)); }

// A value stored with a project shows as its plain text.
void ShowValue(QComboBox* combo, double value) { combo->setEditText(PlainText(value)); }

// A value of the list chooses its item; another shows as its plain text.
void ChooseValue(QComboBox* combo, double value) {
    // findText matches a whole item text exactly. A value with no matching item is typed into the
    // edit text instead, so the box still shows it.
    const int item = combo->findText(PlainText(value));
    if (item >= 0) combo->setCurrentIndex(item);
    else ShowValue(combo, value);
}

// A line edit with the given key rule, whose text is selected when it gains focus.
QLineEdit* NumberBox(const QString& name, const QString& initial, KeyRule rule) {
    QLineEdit* box = Number(name, initial);
    FilterKeys(box, rule);
    SelectAllOnFocus(box);
    return box;
}

// An editable combo; the filter goes on its line edit, since typed keys arrive there rather than
// at the combo itself.
QComboBox* TypedCombo(const QString& name, KeyRule rule) {
    QComboBox* combo = Combo(name, true);
    FilterKeys(combo->lineEdit(), rule);
    return combo;
}

}  // namespace

// Both frames get stretch 1 and share the width equally.
EnvironmentView::EnvironmentView(CalcState& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setObjectName("tabEnvironment");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildEnvironmentFrame(), 1);
    layout->addWidget(BuildSpottingFrame(), 1);
    OrderKeyboardPath();
    Connect();
}

// Tab, and Enter as Tab, go from box to box down both frames, and only then
// to the assistant buttons: a number typed after Enter lands in the next
// box, never on the button beside the last one.
void EnvironmentView::OrderKeyboardPath() {
    // The display-only boxes, midflame wind and analysis area slope, stay out of the path. The
    // list holds 30 widgets and is chained pairwise from index 1, which makes 29 setTabOrder
    // calls.
    QWidget* const path[] = {
        txt1HrFMReference_, txt1HrFM_, txt10hrFM_, txt100hrFM_, txtHerbFM_, txtWoodyFM_, txtWS_,
        cboWindReduce_, txtTemp_, cboSlope1_, cboMoistContent_,
        chkCalcSpot_, txt1HrFMSpotIgniteRef_, txt1HrFMSpotIgnite_, txtTempSpotIgnite_, cboShading_,
        txtWSSpotIgnite_, txtTreeHeightSpotIgnite_, txtCoverHeightSpot_, cboCanopyDownWind_, cboSpeciesSpot_,
        txtDBHSpot_, txtTreesTorch_,
        cmd1HrRefAsst_, cmd1HrAsst_, cmdHerbFMAssist_, cmdWoodFMAssist_, cmdWindAdjustAsst_,
        cmd1HrRefAsstSpot_, cmd1HrAsstSpot_};
    for (std::size_t i = 1; i < std::size(path); ++i)
        setTabOrder(path[i - 1], path[i]);
}

QWidget* EnvironmentView::BuildEnvironmentFrame() {
    auto* frame = Frame("freEnvironment", "Fire Behavior Environment");
    txt1HrFMReference_ = NumberBox("txt1HrFMReference", "9", KeyRule::Decimal);
    txt1HrFM_ = NumberBox("txt1HrFM", "12", KeyRule::Decimal);
    txt10hrFM_ = NumberBox("txt10hrFM", "12", KeyRule::Decimal);
    txt100hrFM_ = NumberBox("txt100hrFM", "8", KeyRule::Decimal);
    txtHerbFM_ = NumberBox("txtHerbFM", "78", KeyRule::Decimal);
    txtWoodyFM_ = NumberBox("txtWoodyFM", "78", KeyRule::Decimal);
    // One point only: a text such as "12/3" is no wind speed.
    txtWS_ = NumberBox("txtWS", "17", KeyRule::Decimal);
    cboWindReduce_ = TypedCombo("cboWindReduce", KeyRule::Factor);
    // i runs from 1 to 10 and is multiplied by 0.1, rather than adding 0.1 in a loop, so each
    // factor is one product and no error builds up from a sum of tenths; this gives ten items, 0.1
    // to 1.0.
    for (int i = 1; i <= 10; ++i) cboWindReduce_->addItem(QString::fromStdString(BlankLedNumberText(0.1 * i)));
    // ".3" is none of the item texts, which carry a leading blank.
    cboWindReduce_->setEditText(".3");
    txtMidFlameWind_ = Display("txtMidFlameWind");
    // -40 to 120 deg F: a minus sign in front is taken.
    txtTemp_ = NumberBox("txtTemp", "70", KeyRule::SignedDigits);
    cboSlope1_ = TypedCombo(ArrayName("cboSlope", 1), KeyRule::Decimal);
    // Eleven items, 0 to 100 in steps of 10; index 0 is the first of them.
    for (int i = 0; i <= 10; ++i) cboSlope1_->addItem(QString::fromStdString(BlankLedNumberText(10.0 * i)));
    cboSlope1_->setCurrentIndex(0);
    txtAASlope_ = Display("txtAASlope");
    cboMoistContent_ = TypedCombo("cboMoistContent", KeyRule::Decimal);
    // Items from 30 to 200 in steps of 5. Each tens value is followed by its half step except 200,
    // the last, so the list has 18 × 2 − 1 = 35 items.
    for (int i = 3; i <= 20; ++i) {
        cboMoistContent_->addItem(QString::fromStdString(BlankLedNumberText(10.0 * i)));
        if (i != 20) cboMoistContent_->addItem(QString::fromStdString(BlankLedNumberText(10.0 * i + 5)));
    }
    // Item k holds 30 + 5k, so index 15 is 30 + 75 = 105, the same value that
    // ShowNewProjectDefaults types.
    cboMoistContent_->setCurrentIndex(15);
    cmd1HrRefAsst_ = PictureButton("cmd1HrRefAsst", "Open 1 Hour Reference FM Wizard");
    cmd1HrAsst_ = PictureButton("cmd1HrAsst", "Open 1 Hour FM Wizard");
    cmdHerbFMAssist_ = PictureButton("cmdHerbFMAssist", "Open Herb FM Wizard");
    cmdWoodFMAssist_ = PictureButton("cmdWoodFMAssist", "Open Woody  FM Wizard");
    cmdWindAdjustAsst_ = PictureButton("cmdWindAdjustAsst", "Open Wind Ajustment Factor Wizard");

    // Starts at row 0 with no prefix, so these accessible names are the captions alone.
    InputRows env{new QGridLayout(frame), 0, QString()};
    env.Add("1 Hour Reference Fuel Moisture (%)", txt1HrFMReference_, "(1-60%)", cmd1HrRefAsst_);
    env.Add("1 Hour Fuel Moisture (%)", txt1HrFM_, "(1-60%)", cmd1HrAsst_);
    env.Add("10 Hour Fuel Moisture (%)", txt10hrFM_, "(1-60%)");
    env.Add("100 Hour Fuel Moisture (%)", txt100hrFM_, "(1-60%)");
    env.Add("Herb Fuel Moisture (%)", txtHerbFM_, "(30-300%)", cmdHerbFMAssist_);
    env.Add("Woody Fuel Moisture (%)", txtWoodyFM_, "(30-300%)", cmdWoodFMAssist_);
    env.Add("20-Foot Wind Speed (mph)", txtWS_, "(0-99 mph)");
    env.Add("Wind Adjustment Factor", cboWindReduce_, QString(), cmdWindAdjustAsst_);
    env.Add("Midflame Wind Speed (mph)", txtMidFlameWind_, "(0-60 mph)");
    env.Add("Temperature (F)", txtTemp_, "(-40 to 120 f)");
    env.Add("Slope  Steepness (%)", cboSlope1_, "(0 to 604%)");
    env.Add("Analysis Area    Slope Steepness (%)", txtAASlope_);
    env.Add("Foliar Moisture Content (%)", cboMoistContent_);
    // Stretching the first empty row gathers spare height below the inputs; stretching column 0
    // gives spare width to the captions.
    env.grid->setRowStretch(env.row, 1);
    env.grid->setColumnStretch(0, 1);
    return frame;
}

QWidget* EnvironmentView::BuildSpottingFrame() {
    auto* frame = Frame("freSpotting", " Spotting and Probabilty of Ignition Environment          ");
    chkCalcSpot_ = Check("chkCalcSpot", "Calculate");
    // The spot reference moisture takes any text; the command checks it.
    txt1HrFMSpotIgniteRef_ = Number("txt1HrFMSpotIgniteRef", "12");
    // This box gets select-on-focus but no key filter, unlike every other spotting box.
    SelectAllOnFocus(txt1HrFMSpotIgniteRef_);
    txt1HrFMSpotIgnite_ = NumberBox("txt1HrFMSpotIgnite", "12", KeyRule::Decimal);
    txtTempSpotIgnite_ = NumberBox("txtTempSpotIgnite", "70", KeyRule::SignedDigits);
    cboShading_ = TypedCombo("cboShading", KeyRule::Decimal);
    FillShading(cboShading_);
    txtWSSpotIgnite_ = NumberBox("txtWSSpotIgnite", "17", KeyRule::Digits);
    txtTreeHeightSpotIgnite_ = NumberBox("txtTreeHeightSpotIgnite", "30", KeyRule::Digits);
    txtCoverHeightSpot_ = NumberBox("txtCoverHeightSpot", "30", KeyRule::Digits);
    // A list only: the run needs a chosen item, and a typed text chooses none.
    cboCanopyDownWind_ = Combo("cboCanopyDownWind", false);
    FillCanopyDownWind(cboCanopyDownWind_);
    cboSpeciesSpot_ = Combo("cboSpeciesSpot", false);
    // Keeps the list wide enough for 24 characters of a species name, whatever the items are.
    cboSpeciesSpot_->setMinimumContentsLength(24);
    FillSpeciesSpot(cboSpeciesSpot_);
    txtDBHSpot_ = NumberBox("txtDBHSpot", "0", KeyRule::Decimal);
    txtTreesTorch_ = NumberBox("txtTreesTorch", "1", KeyRule::Decimal);
    cmd1HrRefAsstSpot_ = PictureButton("cmd1HrRefAsstSpot", "Open 1 Hour Reference FM Wizard");
    cmd1HrAsstSpot_ = PictureButton("cmd1HrAsstSpot", "Open 1 Hour FM Wizard");

    auto* grid = new QGridLayout(frame);
    // "Calculate" takes row 0, so the input rows start at row 1.
    grid->addWidget(chkCalcSpot_, 0, 0);
    InputRows spot{grid, 1, "Spotting: "};
    spot.Add("1 Hour Reference Fuel Moisture (%)", txt1HrFMSpotIgniteRef_, "(1 - 60%)", cmd1HrRefAsstSpot_);
    spot.Add("1 Hour Fuel Moisture (%)", txt1HrFMSpotIgnite_, "(1 - 60%)", cmd1HrAsstSpot_);
    spot.Add("Temperature (F)", txtTempSpotIgnite_, "(-40 - 120 f)");
    spot.Add("Fuel Shading (%)", cboShading_);
    spot.Add("20-Foot Wind Speed (mph)", txtWSSpotIgnite_, "(0 - 80 mph)");
    spot.Add("Tree Height (ft)", txtTreeHeightSpotIgnite_, "(10 - 300 ft)");
    // The range caption also carries the words "Canopy Downwind" for the canopy list placed in
    // column 3; the list has no buddy label of its own.
    spot.Add("Mean Cover Ht. Downwind (ft)", txtCoverHeightSpot_, "(0 - 300 ft)  Canopy Downwind", cboCanopyDownWind_);
    spot.Add("Spot Species", cboSpeciesSpot_);
    // Adding the species list again moves it to span columns 1 to 3. It uses spot.row − 1 because
    // Add has already advanced the row.
    grid->addWidget(cboSpeciesSpot_, spot.row - 1, 1, 1, 3);
    spot.Add("DBH (in) ", txtDBHSpot_, "(2- 40 in)");
    spot.Add("Number of Torching Trees", txtTreesTorch_, "(1 - 40)");
    // Spare height gathers below the last input row.
    grid->setRowStretch(spot.row, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

// Every input change reaches the shared calculation state through this one method.
void EnvironmentView::MarkFireNeeded() { calc_.MarkFireNeeded(); }

void EnvironmentView::Connect() {
    auto marks = [this](QLineEdit* box) { connect(box, &QLineEdit::textChanged, this, &EnvironmentView::MarkFireNeeded); };
    auto twin = [](QLineEdit* source, QLineEdit* target) {
        connect(source, &QLineEdit::textChanged, target, &QLineEdit::setText);
    };
    // The spotting twins are in this list, so a copy into one of them marks the calculation again.
    // The spot reference moisture box is not in the list, so its own edits mark nothing.
    for (QLineEdit* box : {txt1HrFMReference_, txt1HrFM_, txt10hrFM_, txt100hrFM_, txtHerbFM_, txtWoodyFM_,
                           txtWS_, txtTemp_, txt1HrFMSpotIgnite_, txtTempSpotIgnite_, txtWSSpotIgnite_,
                           txtTreeHeightSpotIgnite_, txtCoverHeightSpot_, txtDBHSpot_, txtTreesTorch_})
        marks(box);
    // The spotting twins take each change of their environment box.
    twin(txt1HrFMReference_, txt1HrFMSpotIgniteRef_);
    // Each change in the environment box overwrites the text its twin held. No copy runs the other
    // way.
    twin(txt1HrFM_, txt1HrFMSpotIgnite_);
    twin(txtWS_, txtWSSpotIgnite_);
    twin(txtTemp_, txtTempSpotIgnite_);
    // txtWS_ is also in the marks list above, so a wind edit both marks the calculation and
    // recomputes the midflame wind. The factor combo does both in its single handler.
    connect(txtWS_, &QLineEdit::textChanged, this, [this] { GuardBoxHandler(*txtWS_, [this] { ComputeMidflameWind(); }); });
    connect(cboWindReduce_, &QComboBox::editTextChanged, this, [this] {
        MarkFireNeeded();
        GuardBoxHandler(*cboWindReduce_, [this] { ComputeMidflameWind(); });
    });
    // A choice from a list and typing mark the calculation alike.
    for (QComboBox* combo : {cboSlope1_, cboMoistContent_, cboShading_})
        connect(combo, &QComboBox::editTextChanged, this, &EnvironmentView::MarkFireNeeded);
    // These lists are not editable, so only a change of the chosen item marks the calculation.
    for (QComboBox* combo : {cboCanopyDownWind_, cboSpeciesSpot_})
        connect(combo, &QComboBox::currentIndexChanged, this, &EnvironmentView::MarkFireNeeded);
    // clicked comes only from the user's click and not from setChecked. Ticking marks the run;
    // unticking tells listeners the spotting results are not computed and marks nothing.
    connect(chkCalcSpot_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked) MarkFireNeeded();
        else emit spottingSwitchedOff();
    });

    // The flag tells the receiver which frame asked; it is true for the spotting frame's buttons.
    connect(cmd1HrRefAsst_, &QPushButton::clicked, this, [this] { emit referenceMoistureRequested(false); });
    connect(cmd1HrRefAsstSpot_, &QPushButton::clicked, this, [this] { emit referenceMoistureRequested(true); });
    connect(cmd1HrAsst_, &QPushButton::clicked, this, [this] { emit oneHourMoistureRequested(false); });
    connect(cmd1HrAsstSpot_, &QPushButton::clicked, this, [this] { emit oneHourMoistureRequested(true); });
    // Here the flag means herb: true for the herb button and false for the woody one.
    connect(cmdHerbFMAssist_, &QPushButton::clicked, this, [this] { emit liveMoistureRequested(true); });
    connect(cmdWoodFMAssist_, &QPushButton::clicked, this, [this] { emit liveMoistureRequested(false); });
    connect(cmdWindAdjustAsst_, &QPushButton::clicked, this, [this] { emit windAdjustmentRequested(); });
}

// Every recompute triggered by an edit shows two decimals.
void EnvironmentView::ComputeMidflameWind() { ShowMidflameWind("##0.00"); }

void EnvironmentView::ShowMidflameWind(const char* pattern) {
    // Both factors are read leniently, e.g. "17" and ".3" give 17 × 0.3 = 5.1 before formatting.
    txtMidFlameWind_->setText(
        QString::fromStdString(FormatNumber(ValueOf(txtWS_) * ValueOf(cboWindReduce_), pattern)));
}

void EnvironmentView::ShowAnalysisAreaSlope(const QString& slope) { txtAASlope_->setText(slope); }

// ---- Reading ----

FireEnvironment EnvironmentView::Environment(Reading reading) const {
    const bool project = reading == Reading::ForProject;
    // A project reading is strict, so empty text raises with the caller's wording. A run reading
    // turns empty text into 0, and its errors name the box by its caption.
    auto read = [project](const QWidget* box, const char* what) { return project ? NumberOf(box, what) : RunValueOf(box); };
    FireEnvironment e;
    e.referenceOneHourMoisture = read(txt1HrFMReference_, "The reference 1-hr fuel moisture");
    e.oneHourMoisture = read(txt1HrFM_, "The 1-hr fuel moisture");
    e.tenHourMoisture = read(txt10hrFM_, "The 10-hr fuel moisture");
    e.hundredHourMoisture = read(txt100hrFM_, "The 100-hr fuel moisture");
    e.herbMoisture = read(txtHerbFM_, "The live herbaceous fuel moisture");
    e.woodyMoisture = read(txtWoodyFM_, "The live woody fuel moisture");
    // The 20-ft wind is strict in both modes, so empty text raises even for a run; only the
    // wording of the message changes.
    e.twentyFootWind = NumberOf(txtWS_, project ? "The wind speed" : "20-Foot Wind Speed (mph)");
    e.windAdjustment = read(cboWindReduce_, "The wind adjustment factor");
    // The midflame wind is a display and is read leniently in either mode.
    e.midflameWind = ValueOf(txtMidFlameWind_);
    e.temperature = read(txtTemp_, "The air temperature");
    // The flag is kept apart from the value: empty text reads 0, which passes the range check, so
    // the run needs this flag to refuse it.
    e.temperatureMissing = TextOf(txtTemp_).trimmed().isEmpty();
    e.slope = read(cboSlope1_, "The slope");
    // The foliar moisture is strict in both modes, like the wind.
    e.foliarMoisture = NumberOf(cboMoistContent_, project ? "The foliar moisture" : "Foliar Moisture Content (%)");
    return e;
}

// The spotting boxes keep the leading-number rule: they are read even while
// spotting is off, and the run's range checks name a text that reads 0.
SpottingInputs EnvironmentView::Spotting(Reading reading) const {
    SpottingInputs s;
    s.calculate = chkCalcSpot_->isChecked();
    // Only this spotting box is strict, and only for a project. It has no key filter, so any text
    // may reach it.
    s.referenceOneHourMoisture = reading == Reading::ForProject
                                     ? NumberOf(txt1HrFMSpotIgniteRef_, "The reference 1-hr moisture for spotting")
                                     : ValueOf(txt1HrFMSpotIgniteRef_);
    s.oneHourMoisture = ValueOf(txt1HrFMSpotIgnite_);
    s.temperature = ValueOf(txtTempSpotIgnite_);
    s.temperatureMissing = TextOf(txtTempSpotIgnite_).trimmed().isEmpty();
    s.shading = ValueOf(cboShading_);
    s.twentyFootWind = ValueOf(txtWSSpotIgnite_);
    s.treeHeight = ValueOf(txtTreeHeightSpotIgnite_);
    s.coverHeight = ValueOf(txtCoverHeightSpot_);
    // Index 0 is Open and index 1 is Closed; any other index, such as −1 for an empty list, gives
    // no value.
    const int downwind = cboCanopyDownWind_->currentIndex();
    s.canopyDownwind = downwind == 1   ? std::optional(CanopyDownwind::Closed)
                       : downwind == 0 ? std::optional(CanopyDownwind::Open)
                                       : std::nullopt;
    // The list index itself is stored as the group, which is −1 when nothing is chosen.
    s.speciesGroup = cboSpeciesSpot_->currentIndex();
    s.dbh = ValueOf(txtDBHSpot_);
    s.torchingTrees = ValueOf(txtTreesTorch_);
    return s;
}

QString EnvironmentView::ReferenceMoistureShown(bool forSpotting) const {
    return (forSpotting ? txt1HrFMSpotIgniteRef_ : txt1HrFMReference_)->text();
}

double EnvironmentView::TwentyFootWindShown() const { return ValueOf(txtWS_); }

QString EnvironmentView::SlopeShown() const { return cboSlope1_->currentText(); }

QString EnvironmentView::SpotSpeciesShown() const { return cboSpeciesSpot_->currentText(); }

// ---- Showing ----

void EnvironmentView::Show(const FireEnvironment& e) {
    // Each setText runs the box's handlers: the calculation is marked needed, and the four twins
    // copy into the spotting boxes, so ShowSpotting must follow Show to keep the spotting values
    // that were stored.
    txt1HrFM_->setText(PlainText(e.oneHourMoisture));
    txt1HrFMReference_->setText(PlainText(e.referenceOneHourMoisture));
    txt10hrFM_->setText(PlainText(e.tenHourMoisture));
    txt100hrFM_->setText(PlainText(e.hundredHourMoisture));
    txtHerbFM_->setText(PlainText(e.herbMoisture));
    txtWoodyFM_->setText(PlainText(e.woodyMoisture));
    // The wind is set before the factor, so the midflame wind is computed again once the stored
    // factor is in place.
    txtWS_->setText(PlainText(e.twentyFootWind));
    // Stored values go in as edit text rather than as a chosen item, which fires editTextChanged
    // and so marks the calculation.
    ShowValue(cboWindReduce_, e.windAdjustment);
    ShowValue(cboSlope1_, e.slope);
    ShowValue(cboMoistContent_, e.foliarMoisture);
}

void EnvironmentView::ShowSpotting(const SpottingInputs& s) {
    txt1HrFMSpotIgnite_->setText(PlainText(s.oneHourMoisture));
    txtTempSpotIgnite_->setText(PlainText(s.temperature));
    ChooseValue(cboShading_, s.shading);
    txtWSSpotIgnite_->setText(PlainText(s.twentyFootWind));
    txtTreeHeightSpotIgnite_->setText(PlainText(s.treeHeight));
    txtCoverHeightSpot_->setText(PlainText(s.coverHeight));
    // When there is no canopy value the list shows Open at index 0, which Spotting then reads back
    // as Open.
    cboCanopyDownWind_->setCurrentIndex(s.canopyDownwind == CanopyDownwind::Closed ? 1 : 0);
    txt1HrFMSpotIgniteRef_->setText(PlainText(s.referenceOneHourMoisture));
    cboSpeciesSpot_->setCurrentIndex(s.speciesGroup);
    txtDBHSpot_->setText(PlainText(s.dbh));
    txtTreesTorch_->setText(PlainText(s.torchingTrees));
}

// The wind and factor handlers each rewrite the midflame wind with two decimals as their texts
// change. The one-decimal call therefore has to come after both to stand, showing 10 × .3 = 3.
void EnvironmentView::ShowNewProjectDefaults() {
    txt1HrFM_->setText("5");
    txt1HrFMReference_->setText("4");
    txt10hrFM_->setText("6");
    txt100hrFM_->setText("7");
    txtHerbFM_->setText("75");
    txtWoodyFM_->setText("90");
    txtWS_->setText("10");
    cboWindReduce_->setEditText(".3");
    cboSlope1_->setEditText("0");
    cboMoistContent_->setEditText("105");
    // A new project shows its midflame wind with one decimal.
    ShowMidflameWind("##0.0");
    txtTemp_->setText("85");
}

void EnvironmentView::SetSpottingOn(bool on) { chkCalcSpot_->setChecked(on); }

// The early return keeps spottingSwitchedOff from being emitted twice. setChecked emits no
// clicked, so the signal is sent by hand.
void EnvironmentView::SwitchSpottingOff() {
    if (!chkCalcSpot_->isChecked()) return;
    chkCalcSpot_->setChecked(false);
    emit spottingSwitchedOff();
}

// The twins are copied here explicitly because the twin connections copy only on a change, and the
// environment texts may be unchanged since the spotting boxes were last edited.
void EnvironmentView::ShowStandSpottingDefaults(double dbh, const std::optional<double>& coverHeight) {
    SwitchSpottingOff();
    txtDBHSpot_->setText(PlainText(dbh));
    txt1HrFMSpotIgnite_->setText(txt1HrFM_->text());
    txt1HrFMSpotIgniteRef_->setText(txt1HrFMReference_->text());
    txtTempSpotIgnite_->setText(txtTemp_->text());
    txtWSSpotIgnite_->setText(txtWS_->text());
    // A stand without a cover height shows "N/C", and the tree height box then copies that text
    // too.
    txtCoverHeightSpot_->setText(coverHeight ? PlainText(*coverHeight) : QStringLiteral("N/C"));
    txtTreeHeightSpotIgnite_->setText(txtCoverHeightSpot_->text());
}

void EnvironmentView::ShowFireOnlySpottingDefaults() {
    txtTreeHeightSpotIgnite_->setText("10");
    txtCoverHeightSpot_->setText("10");
    txtDBHSpot_->setText("5");
    txtTreesTorch_->setText("1");
    SwitchSpottingOff();
}

// Each assistant value goes through setText, so it runs the same handlers as typing: twins copy,
// the calculation is marked, and the midflame wind follows the wind adjustment.
void EnvironmentView::EnterReferenceMoisture(double v) { txt1HrFMReference_->setText(PlainText(v)); }
void EnvironmentView::EnterOneHourMoisture(double v) { txt1HrFM_->setText(PlainText(v)); }
void EnvironmentView::EnterTenHourMoisture(double v) { txt10hrFM_->setText(PlainText(v)); }
void EnvironmentView::EnterHundredHourMoisture(double v) { txt100hrFM_->setText(PlainText(v)); }
void EnvironmentView::EnterTemperature(double v) { txtTemp_->setText(PlainText(v)); }
void EnvironmentView::EnterHerbMoisture(double v) { txtHerbFM_->setText(PlainText(v)); }
void EnvironmentView::EnterWoodyMoisture(double v) { txtWoodyFM_->setText(PlainText(v)); }
void EnvironmentView::EnterWindAdjustment(double v) { cboWindReduce_->setEditText(PlainText(v)); }
void EnvironmentView::EnterSpotReferenceMoisture(double v) { txt1HrFMSpotIgniteRef_->setText(PlainText(v)); }
void EnvironmentView::EnterSpotOneHourMoisture(double v) { txt1HrFMSpotIgnite_->setText(PlainText(v)); }

}  // namespace kv
