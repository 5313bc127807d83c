#pragma once
// The "Report" page: the detailed output of the crown calculation (shown in
// Super User Mode), whether it lists the canopy segments, and its Print
// button.
#include <QWidget>

class QCheckBox;
class QPrinter;
class QPushButton;
class QPlainTextEdit;

namespace kv {

class DetailedOutputView : public QWidget {
    Q_OBJECT
public:
    explicit DetailedOutputView(QWidget* parent = nullptr);

    void ShowOutput(const QString& text);
    QString Output() const;
    // "Include Segment Output" is ticked.
    bool IncludesSegments() const;

    // Some text of the output is selected (a print may print only that).
    bool HasSelection() const;
    // The selection when the printer asks for one, else the whole output.
    void PrintOn(QPrinter& printer) const;

signals:
    // "Include Segment Output" clicked: the output is made again.
    void segmentsChoiceClicked();
    void printRequested();

private:
    QPlainTextEdit* rtOut_ = nullptr;
    QCheckBox* chkSeg_ = nullptr;
    QPushButton* cmdPrintTest_ = nullptr;
};

}  // namespace kv
