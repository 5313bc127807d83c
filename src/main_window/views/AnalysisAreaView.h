#pragma once
// The "Analysis Area" panel of the "Analysis Area and Plots" tab: the area's
// name, organization, who took the inventory and when (with the calendar
// beside the date), its slope, the equation set of the species, and the
// Notes button.
#include <QDate>
#include <QGroupBox>

#include "project/AreaSettings.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {

class CalcState;
struct ProgramState;

class AnalysisAreaView : public QGroupBox {
    Q_OBJECT
public:
    // The analysis area of the last calculation, in `program`, takes a new side at once.
    AnalysisAreaView(CalcState& calc, ProgramState& program, QWidget* parent = nullptr);

    // What the panel holds; the slope is the number its text begins with.
    AnalysisAreaIdentity Read() const;
    void Show(const AnalysisAreaIdentity& area);
    void ShowEquationSet(EquationSet set);
    void ShowSlope(double percent);
    // The slope box's text as it stands (what the fire environment shows as
    // the area's slope).
    QString SlopeText() const;
    // An empty slope box shows 0, as a save stores it.
    void ShowEmptySlopeAsZero();

    // The slope list 0, 10, ..., 100 %, its first entry chosen (start-up).
    void FillSlopeList();

    // The calendar button: opens the calendar under the date box on the
    // box's date (today's when the text is no date), or closes it.
    void ToggleCalendar();
    bool CalendarOpen() const;
    // A date clicked in the calendar: written into the date box, calendar closed.
    void CalendarDateChosen(const QDate& date);

signals:
    void notesRequested();
    // The slope box's text after every choice and every keystroke.
    void slopeTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EquationSetChosen(int row);

    CalcState& calc_;
    ProgramState& program_;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtOrg_ = nullptr;
    QLineEdit* txtInventoryBy_ = nullptr;
    QLineEdit* txtDate_ = nullptr;
    QPushButton* cmdCalendar_ = nullptr;
    QCalendarWidget* calDate_ = nullptr;
    QComboBox* cboEastWest_ = nullptr;
    QComboBox* cboSlope_ = nullptr;
    QPushButton* cmdNotes_ = nullptr;
};

}  // namespace kv
