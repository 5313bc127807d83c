/*
 * Runs the dialog that switches fire run logging on and off, picks the log file, and sets the run
 * identifier's prefix and next number. The constructor builds the controls and fills them from the
 * shared RunLogState. The file buttons change the logging flag at once and show the chosen path,
 * or Logging Off, in the file box. The file, prefix and number go into the state only when
 * CloseDialog passes its checks. Appending reads the log's last run identifier to continue its
 * numbering, and starting a new file copies the master log after an optional replace confirmation.
 */
#include "fire_run/ui/frmFBRuns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "fire_run/store/RunLog.h"
#include "project/FileRefusal.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/Controls.h"
#include "window_conventions/EnterKey.h"
#include "window_conventions/FlatBorders.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

namespace {

// Shown in the file box and stored as the log file while logging is off; CloseDialog compares the
// box against it to decide whether to check and store anything.
const QString kLoggingOff = QStringLiteral("Logging Off");
constexpr int kFileBoxWidth = 360;
const QString kLogFilter = QStringLiteral("MS Access Log Files(*.mdb)");

// The largest number a run can carry: the log refuses a run after which the
// next number would not exist.
constexpr double kLargestRunNumber = std::numeric_limits<int32_t>::max() - 1.0;
constexpr double kSmallestRunNumber = std::numeric_limits<int32_t>::min();

// The number of a run identifier's number part, when it is a whole number a
// run can carry.
std::optional<int32_t> RunNumberOf(const QString& text) {
    // E.g. "41" gives 41, while "41.5", "abc" and "2147483647" give none; the last is above
    // kLargestRunNumber.
    const std::optional<double> value = TryStrictValue(text.toStdString());
    if (!value || *value != std::floor(*value)) return std::nullopt;
    if (*value < kSmallestRunNumber || *value > kLargestRunNumber) return std::nullopt;
    return static_cast<int32_t>(*value);
}

}  // namespace

frmFBRuns::frmFBRuns(RunLogState& state, const QString& programFolder,
                     std::function<bool(const QString&)> confirmReplace, QWidget* parent)
    : QDialog(parent), state_(state), programFolder_(programFolder),
      confirmReplace_(std::move(confirmReplace)) {
    setObjectName("frmFBRuns");
    setWindowTitle("Fire Behavior Output Logging");
    Build();
    FlattenFormControls(this);
    for (QPushButton* button : {cmdBrowse, cmdNew, cmdStop, cmdClose}) ConnectButtonLook(button);
    SetEnterButton(this, cmdClose, {cmdStop});
    ShowFile(state_.RunLogFile);
    txtPrefix->setText(state_.RunIdPrefix);
    // The boxes start from the state, so reopening the dialog shows the current prefix and number.
    txtIncrement->setText(QString::number(state_.NextRunNumber));
}

// The log's whole path, from its start: the box and the window widen for a
// long one, as far as the screen allows.
void frmFBRuns::ShowFile(const QString& file) {
    txtFile->setText(file);
    txtFile->setCursorPosition(0);
    // Example: a path 500 px wide with margins of 2 px on each side gets 516 px. That width is
    // then held between 360 px and nine tenths of the screen width, or 1200 px when there is no
    // screen.
    const int margins = txtFile->textMargins().left() + txtFile->textMargins().right() + 12;
    const int screen = this->screen() ? this->screen()->availableGeometry().width() * 9 / 10 : 1200;
    txtFile->setMinimumWidth(std::min(std::max(kFileBoxWidth, txtFile->fontMetrics().horizontalAdvance(file) + margins),
                                      screen));
    adjustSize();
}

void frmFBRuns::Build() {
    using namespace controls;
    Frame1 = Frame("Frame1", "Output File");
    Label3 = Caption("Logging Fire Behavior to", "Label3");
    txtFile = Text("txtFile", kLoggingOff);
    Lock(txtFile);
    txtFile->setMinimumWidth(kFileBoxWidth);
    cmdBrowse = Button("cmdBrowse", "Append to Existing File ...", "Add data to an existing file");
    cmdNew = Button("cmdNew", "Start New File ...", "Open a new file for logging");
    cmdStop = Button("cmdStop", "Stop Logging", "Stop Logging and close file");
    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* button : {cmdBrowse, cmdNew, cmdStop}) fileButtons->addWidget(button);
    auto* fileLayout = new QVBoxLayout(Frame1);
    fileLayout->addWidget(Label3);
    fileLayout->addWidget(txtFile);
    fileLayout->addLayout(fileButtons);

    Frame2 = Frame("Frame2", "Run Identifier");
    Label1 = Caption("Prefix", "Label1");
    txtPrefix = Text("txtPrefix", "RUN");
    Label2 = Caption("Start Incrementing at", "Label2");
    txtIncrement = Text("txtIncrement", "1");
    auto* idLayout = new QGridLayout(Frame2);
    idLayout->addWidget(Label1, 0, 0);
    idLayout->addWidget(txtPrefix, 0, 1);
    idLayout->addWidget(Label2, 1, 0);
    idLayout->addWidget(txtIncrement, 1, 1);
    idLayout->setColumnStretch(1, 1);

    cmdClose = Button("cmdClose", "Close", "Close this window");
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(closeRow);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmFBRuns::AppendToExistingFile);
    connect(cmdNew, &QPushButton::clicked, this, &frmFBRuns::StartNewFile);
    connect(cmdStop, &QPushButton::clicked, this, &frmFBRuns::StopLogging);
    connect(cmdClose, &QPushButton::clicked, this, &frmFBRuns::CloseDialog);
}

QString frmFBRuns::LogsFolder() const {
    const QString folder = QDir(programFolder_).filePath("Logs");
    // The folder is created when missing so both file dialogs can open in it.
    QDir().mkpath(folder);
    return folder;
}

void frmFBRuns::Warn(const QString& text) { ShowMessage(this, text, MessageIcon::Exclamation); }

// ---- Append to an existing log ----

bool frmFBRuns::TakeLastRunIdentifier(const QString& path, const QString& runId) {
    // Splits at the first dash: "RUN-41" gives prefix RUN and next number 42, while "A-B-3" fails
    // because "B-3" is not a number. A last number of 2147483646 fails too, since its successor
    // would pass kLargestRunNumber.
    const int dash = runId.indexOf('-');
    const std::optional<int32_t> number =
        dash < 0 ? std::nullopt : RunNumberOf(runId.mid(dash + 1));
    if (!number || *number + 1.0 > kLargestRunNumber) {
        Warn(RefusalMessage(path, "The last run of the log file is identified as \"" + runId +
                                      "\", which is not a prefix, a dash and a run number."));
        return false;
    }
    txtPrefix->setText(runId.left(dash));
    txtIncrement->setText(QString::number(*number + 1));
    return true;
}

void frmFBRuns::PickOpen(int& resultCode, QString& path) {
    FileChoiceRequest request;
    request.caption = "Open Existing Fire Behavior Results Log File";
    request.folder = LogsFolder();
    request.filter = kLogFilter;
    const FileChoice choice = Dialogs().OpenFileName(this, request);
    if (choice.Cancelled()) {
        resultCode = log_choice::Cancelled;
        return;
    }
    path = choice.path;
    std::optional<QString> lastRun;
    try {
        lastRun = LastRunIdentifier(path);
    } catch (const KavarinError& error) {
        // Only read so far: the log was left as it was.
        Warn(RefusalMessage(path, QString::fromStdString(error.Description())));
        resultCode = log_choice::Refused;
        return;
    }
    // A log with no runs leaves the prefix and number boxes as they were.
    if (lastRun && !TakeLastRunIdentifier(path, *lastRun)) {
        resultCode = log_choice::Refused;
        return;
    }
    state_.FireRunLogOpen = true;
    resultCode = log_choice::Chosen;
}

void frmFBRuns::AppendToExistingFile() {
    int resultCode = log_choice::Cancelled;
    QString path;
    PickOpen(resultCode, path);
    // Anything but a chosen log turns logging off, even when one was in use.
    state_.FireRunLogOpen = resultCode == log_choice::Chosen;
    // The path shows in the box but reaches state_.RunLogFile only when the dialog closes.
    ShowFile(state_.FireRunLogOpen ? path : kLoggingOff);
}

// ---- Start a new log ----

void frmFBRuns::PickSaveNewAs(int& resultCode, QString& path) {
    FileChoiceRequest request;
    request.caption = "Create New Fire Behavior Results Log File, Save as ...";
    request.folder = LogsFolder();
    request.proposedName = ProposeNewLogName(request.folder);
    request.filter = kLogFilter;
    const FileChoice choice = Dialogs().SaveFileName(this, request);
    resultCode = choice.Cancelled() ? log_choice::Cancelled : log_choice::Chosen;
    if (!choice.Cancelled()) path = choice.path;
}

void frmFBRuns::NewLog(const QString& path) {
    // Logging goes off first, so a missing master or a failed copy leaves it off rather than on
    // the previous file.
    state_.FireRunLogOpen = false;
    try {
        // A false from CreateNewLog is reported as a missing master log database.
        if (!CreateNewLog(programFolder_, path)) {
            ShowMessage(this, "Unable to create new file due to\rmissing master Log File database.");
            return;
        }
    } catch (const KavarinError& error) {
        Warn("Unable to create new file " + path + ":\r" + QString::fromStdString(error.Description()));
        return;
    }
    state_.FireRunLogOpen = true;
}

void frmFBRuns::StartNewFile() {
    int resultCode = log_choice::Cancelled;
    QString path;
    PickSaveNewAs(resultCode, path);
    if (resultCode != log_choice::Chosen) return;
    // A cancelled choice or a declined replace returns before NewLog, so the current log and flag
    // stay as they were. When no confirmReplace was given, the file is used without asking.
    if (confirmReplace_ && !confirmReplace_(path)) return;
    NewLog(path);
    ShowFile(state_.FireRunLogOpen ? path : kLoggingOff);
}

// ---- Stop and close ----

void frmFBRuns::StopLogging() {
    // Unlike the other buttons, this resets the file, prefix and number in the state at once, not
    // at close.
    state_.FireRunLogOpen = false;
    ShowFile(kLoggingOff);
    state_.RunLogFile = kLoggingOff;
    state_.RunIdPrefix = "RUN";
    state_.NextRunNumber = 1;
}

bool frmFBRuns::ValuesPass() {
    const QString prefix = txtPrefix->text();
    const QString number = txtIncrement->text();
    bool pass = true;
    // Each failed check shows its own warning, and all checks run even after one fails, so one
    // Close can bring several messages.
    auto check = [&](bool ok, const QString& message) {
        if (ok) return;
        Warn(message);
        pass = false;
    };
    check(!prefix.isEmpty(), "Prefix must not be blank");
    check(!prefix.contains('-'), "Prefix must not contain a dash '-'  ");
    check(!number.isEmpty(), "Increment must not be blank");
    const std::optional<double> value = TryStrictValue(number.toStdString());
    check(value.has_value(), "Increment must be a valid number");
    if (value) {
        // The range check uses the half-even rounded value, so "2.5" is checked as 2 and "3.5" as
        // 4.
        const double rounded = RoundHalfEven(*value);
        check(rounded >= kSmallestRunNumber && rounded <= kLargestRunNumber,
              QString("Increment must be from %1 to %2")
                  .arg(static_cast<qint64>(kSmallestRunNumber))
                  .arg(static_cast<qint64>(kLargestRunNumber)));
    }
    return pass;
}

void frmFBRuns::CloseDialog() {
    // With logging off, the boxes are not checked and the state's file, prefix and number are left
    // untouched.
    if (txtFile->text() != kLoggingOff) {
        if (!ValuesPass()) return;
        state_.RunLogFile = txtFile->text();
        state_.RunIdPrefix = txtPrefix->text();
        // ValuesPass has already found the text to be a number, so value() has one to give.
        state_.NextRunNumber = ToInt32(TryStrictValue(txtIncrement->text().toStdString()).value());
    }
    done(QDialog::Accepted);
}

void frmFBRuns::closeEvent(QCloseEvent* event) {
    // The window's close box closes as the Close button does.
    event->ignore();
    // The ignored event leaves closing to CloseDialog, so a failed check keeps the window open.
    CloseDialog();
}

// Escape and other rejections also go through CloseDialog and its checks.
void frmFBRuns::reject() { CloseDialog(); }

}  // namespace kv
