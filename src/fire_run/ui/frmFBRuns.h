#pragma once
// The run log dialog: turns the logging of fire behaviour runs on and off,
// chooses the log database (an existing one or a new copy of the master) and
// the prefix and next number of the run identifiers.
#include <functional>

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct RunLogState;

// Result codes of the two file choices.
namespace log_choice {
constexpr int Chosen = 0;
constexpr int Cancelled = 32755;
constexpr int Refused = 999;
}  // namespace log_choice

class frmFBRuns : public QDialog {
    Q_OBJECT
public:
    // `confirmReplace` asks before a new log replaces an existing file (true:
    // go ahead). The logging flag of `state` changes at once; its file,
    // prefix and number when the dialog closes.
    frmFBRuns(RunLogState& state, const QString& programFolder,
              std::function<bool(const QString&)> confirmReplace, QWidget* parent = nullptr);

    // Lets the user pick an existing log and takes the identifier of its last
    // run into the prefix and number boxes.
    void PickOpen(int& resultCode, QString& path);
    // Proposes a free name in the folder Logs and lets the user choose where
    // the new log goes.
    void PickSaveNewAs(int& resultCode, QString& path);
    // Creates the new log as a copy of the master; logging is on only when
    // the copy was made.
    void NewLog(const QString& path);

    // The buttons' work.
    void AppendToExistingFile();
    void StartNewFile();
    void StopLogging();
    // Stores the file, prefix and number and closes, unless a check fails.
    void CloseDialog();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdStop = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtIncrement = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Build();
    void ShowFile(const QString& file);
    QString LogsFolder() const;
    // Takes the prefix and the next number from the last run of the log
    // `path`; false (the user told) when the run's identifier has neither.
    bool TakeLastRunIdentifier(const QString& path, const QString& runId);
    bool ValuesPass();
    void Warn(const QString& text);

    RunLogState& state_;
    QString programFolder_;
    std::function<bool(const QString&)> confirmReplace_;
};

}  // namespace kv
