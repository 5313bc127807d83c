/*
 * Runs the version 2 surface deposition notice on one project database. The constructor opens the
 * database, which db_ holds until Continue succeeds. It builds a heading and three step boxes and
 * disables Steps 2 and 3. cmdView_Click runs the version 2 inputs report on the EditTrees rows and
 * enables those steps once RunReportCommand reports the report shown. cmdOK_Click resets the
 * proportions by the chosen option in one transaction, then drops the database and accepts the
 * dialog. The two free functions run the SQL: one tests whether the notice applies, the other
 * performs the reset.
 */
#include "reports/frmWeightsWarn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "project/Database.h"
#include "reports/ReportCommand.h"
#include "reports/Version2Inputs.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/UserDialogs.h"
#include "window_conventions/WidgetNames.h"

namespace kv {
namespace {

// Design sizes in twips, divided by 15 for pixels.
constexpr int kTwipsPerPixel = 15;

QLabel* WrappedLabel(const char* name, const QString& text) {
    auto* label = Named(new QLabel(text), name);
    label->setWordWrap(true);
    return label;
}

// The wrapped text of an option: a click on it chooses the option.
class OptionText : public QLabel {
public:
    // Holds the radio button it belongs to; the label does not own it.
    OptionText(const QString& text, QRadioButton* option) : QLabel(text), option_(option) { setWordWrap(true); }

protected:
    // Only an enabled option is checked, so clicking text inside the disabled Step 2 changes
    // nothing.
    void mousePressEvent(QMouseEvent*) override {
        if (option_->isEnabled()) option_->setChecked(true);
    }

private:
    QRadioButton* option_;
};

}  // namespace

bool SurfaceDepositionDiffersFromCut(Database& db) {
    // IS NOT: a missing value against a present one counts as different.
    QSqlQuery query = db.Exec(
        "SELECT EXISTS (SELECT 1 FROM EditTrees WHERE FuelBedNeedlesProportion IS NOT CutProportion "
        "OR FuelBed1HourProportion IS NOT CutProportion OR FuelBed10HourProportion IS NOT CutProportion "
        "OR FuelBed100HourProportion IS NOT CutProportion OR FuelBed1000HourProportion IS NOT CutProportion)");
    // EXISTS yields 1 or 0; when no row comes back the answer is false.
    return query.next() && query.value(0).toBool();
}

void ResetSurfaceDeposition(Database& db, bool allTrees) {
    const QString set =
        "UPDATE EditTrees SET FuelBedNeedlesProportion = 1, FuelBed1HourProportion = 1, "
        "FuelBed10HourProportion = 1, FuelBed100HourProportion = 1, FuelBed1000HourProportion = 1";
    // Begin precedes the update, and any exception rolls back and is rethrown, so the caller sees
    // the failure and no row is half updated.
    db.Begin();
    try {
        // A tree without a proportion cut is not changed by the second way.
        db.Exec(allTrees ? set : set + " WHERE CutProportion = 0");
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

frmWeightsWarn::frmWeightsWarn(const QString& dbName, QWidget* parent)
    : QDialog(parent), dbName_(dbName), db_(std::make_unique<Database>(dbName)) {
    setObjectName("frmWeightsWarn");
    setWindowTitle("Important Notice");
    setModal(true);
    // Only a title bar, with no close box; together with the empty reject override, neither the
    // title bar nor Escape closes the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(7635 / kTwipsPerPixel);

    auto* heading = Named(new QLabel("Please read the following notice and select a course of action"), "Label3");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* notice = WrappedLabel(
        "Label1",
        "Changes have been made in Kavarin, Version 3, to the way the Surface Deposition values are entered and used.  "
        "This message is being displayed because for at least one tree in the inventory, a value in one of the Surface "
        "Deposition columns does not equal the value in the Proportion Cut column.  This indicates that the values in "
        "the Surface Deposition columns may need to be adjusted. ");
    auto* follow = Named(new QLabel("Please follow these steps:"), "Label4");

    auto* step1 = Named(new QGroupBox("Step 1 "), "Frame3");
    auto* view = Named(new QPushButton("View Print/Save Plot Inputs"), "cmdView");
    auto* step1Layout = new QHBoxLayout(step1);
    step1Layout->addWidget(WrappedLabel("Label5",
                                        "You will need a hard copy of the current Plot inputs.  It is recommended you "
                                        "Print and/or Save existing Plot inputs.  To do so, click on the button on the "
                                        "right."),
                           1);
    step1Layout->addWidget(view);

    auto* step2 = Named(new QGroupBox("Step 2"), "Frame2");
    optSettoOnes_ = Named(new QRadioButton(
                              "Set Surface Deposition proportions for the foliage, 1-h, 1-h, 100-h and 1000-h timelag "
                              "categories to 1.0.  This indicates that all of the fuel loading from cut trees will "
                              "remain on site.  "),
                          "optSettoOnes");
    optLeave_ = Named(new QRadioButton(
                          "Leave the Surface Deposition values for the foliage, 1-h, 1-h, 100-h and 1000-h timelag "
                          "categories as is.  This indicates that not all of the fuel loading from cut trees will "
                          "remain on site.  Any tree with the Proportion Cut equal to zero will have the Surface "
                          "Deposition values set to 1.0.  "),
                      "optLeave");
    // Setting everything to 1.0 is the default choice.
    optSettoOnes_->setChecked(true);
    auto* step2Layout = new QVBoxLayout(step2);
    step2Layout->addWidget(WrappedLabel("Label2",
                                        "Please select one of the following options.  Following selection of the "
                                        "desired option, use the document produced in Step 1 and Analysis Objectives "
                                        "to make adjustments to the values in the Surface Deposition columns."));
    for (QRadioButton* option : {optSettoOnes_, optLeave_}) {
        // Long option texts wrap beside the button.
        auto* row = new QHBoxLayout;
        // The button's text moves into a wrapping OptionText label beside it. The button keeps
        // that text only as its accessible name, and its own text is emptied so the words are not
        // drawn twice.
        auto* text = new OptionText(option->text(), option);
        option->setAccessibleName(option->text());
        option->setText(QString());
        // Top-aligned, so the button stays level with the first line of the wrapped text.
        row->addWidget(option, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        step2Layout->addLayout(row);
    }

    auto* step3 = Named(new QGroupBox("Step 3 "), "Frame1");
    cmdOK_ = Named(new QPushButton("Continue"), "cmdOK");
    auto* step3Layout = new QHBoxLayout(step3);
    step3Layout->addWidget(cmdOK_);
    step3Layout->addStretch(1);

    // Until the inputs have been shown once, only Step 1 can be used.
    steps_ = {step2, step3};
    for (QGroupBox* step : steps_) step->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{heading, notice, follow, step1, step2, step3})
        layout->addWidget(widget);

    // The notice is read step by step: Enter presses only the button that
    // holds the focus, and never Continue, which rewrites the deposition values.
    SetEnterButton(this, nullptr, {cmdOK_});
    connect(view, &QPushButton::clicked, this, &frmWeightsWarn::cmdView_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmWeightsWarn::cmdOK_Click);
}

frmWeightsWarn::~frmWeightsWarn() = default;

void frmWeightsWarn::cmdView_Click() {
    const bool shown = RunReportCommand(this, "The version 2 inputs report", [this] {
        // The rows are read from the open database on every click, so each report shows the table
        // as it stands; the database name is passed as the report's file name.
        ReportVersion2Inputs(ReadEditTreesRows(db_->Handle()), dbName_, this);
    });
    // The steps are enabled only when the report was shown; a later failed run leaves them as they
    // were.
    if (shown)
        for (QGroupBox* step : steps_) step->setEnabled(true);
}

void frmWeightsWarn::cmdOK_Click() {
    try {
        // "Set to ones" resets every tree; "Leave" resets only trees whose proportion cut is 0.
        ResetSurfaceDeposition(*db_, optSettoOnes_->isChecked());
    } catch (const KavarinError& error) {
        ShowMessage(this, "The surface deposition values were not changed:\n" + QString::fromStdString(error.Description()),
                    MessageIcon::Exclamation);
        return;
    }
    // The Database is destroyed here, before accept, rather than with the dialog.
    db_.reset();
    accept();
}

}  // namespace kv
