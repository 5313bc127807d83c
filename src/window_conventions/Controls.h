#pragma once
// Small factories for the controls of the program's windows: each gets its
// objectName, caption, tooltip and initial state in one call.
#include <QComboBox>
#include <QString>

class QChartView;
class QCheckBox;
class QFrame;
class QSize;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace kv::controls {

// "txtKVSurf", 3 -> "txtKVSurf_3"
QString ArrayName(const QString& base, int index);

QLineEdit* Text(const QString& name, const QString& initial = QString(),
                const QString& tooltip = QString());
// A numeric input box: right-aligned.
QLineEdit* Number(const QString& name, const QString& initial = QString(),
                  const QString& tooltip = QString());
// A locked display box: light grey, right-aligned, not a tab stop.
QLineEdit* Display(const QString& name, const QString& initial = QString());
QComboBox* Combo(const QString& name, bool editable, const QString& tooltip = QString());
// Opens a list box to typing. The box keeps the text it shows until the user
// types or picks another: nothing completes it, since Qt's completer puts
// the list's current item over a text that is none of its items when Enter
// is pressed in the box reached by Tab. A typed text joins the list only
// where `insert` places it.
void MakeEditable(QComboBox* combo, QComboBox::InsertPolicy insert = QComboBox::NoInsert);
QPushButton* Button(const QString& name, const QString& caption,
                    const QString& tooltip = QString());
// A picture button: no caption, the tooltip is its only text.
QPushButton* PictureButton(const QString& name, const QString& tooltip);
QCheckBox* Check(const QString& name, const QString& caption, bool ticked = false,
                 const QString& tooltip = QString());
QRadioButton* Option(const QString& name, const QString& caption);
QLabel* Caption(const QString& text, const QString& name = QString());
// A caption that wraps onto more lines when it must, between words only:
// a unit such as "(lbs/ft3, kg/m3)" is never broken at its slashes.
QLabel* WrappedCaption(const QString& text, const QString& name = QString());
// The text with each slash joined to its neighbours, so that a wrapping
// label breaks only where the text has blanks.
QString KeepWordsWhole(const QString& text);
QGroupBox* Frame(const QString& name, const QString& caption);
// A borderless panel that holds one control and gives it all its room.
QFrame* Panel(const QString& name, QWidget* content);
// A chart with an empty chart in it, at least `minimum` large.
QChartView* Chart(const QString& name, const QSize& minimum);
// The chart emptied as it was when made.
void ClearChart(QChartView* view);
// A report-style list: rows without a tree, sorted by its own handlers.
QTreeWidget* ReportList(const QString& name);

// Locks a text box as the display boxes are locked; Unlock opens it for typing.
void Lock(QLineEdit* box);
void Unlock(QLineEdit* box);

}  // namespace kv::controls
