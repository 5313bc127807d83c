#pragma once
// What the surface fire dialogs share: the tag a control carries for the
// code that reads it later, reading and writing numbers in boxes, and the
// frame and buttons of a small modal dialog closed only by its buttons.
#include <QString>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace kv {

// The free text a control carries ("X" marks a target box; the source of
// the surface loadings). Kept as the dynamic property "Tag".
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

// The number a box's text begins with; 0 when it begins with none, or when
// the number lies beyond the range of a double.
double BoxValue(const QString& text);
// The general number text of a value.
QString GeneralText(double value);

// A fixed-size modal dialog without a close box; `caption` may be " ".
void SetUpAssistantDialog(QDialog* dialog, const QString& name, const QString& caption);
// A command button of the dialog with the hover look.
QPushButton* DialogButton(const QString& name, const QString& caption);
// The copy and cancel buttons at the right of the dialog's last row.
QHBoxLayout* ButtonRow(QPushButton* copy, QPushButton* cancel);

// A read-only, right-aligned box for a computed percentage; `bold` for the
// result the dialog copies.
QLineEdit* ResultBox(const QString& name, bool bold = false);
// Appends a row: caption, box and an optional unit.
void AddRow(QGridLayout* grid, const QString& caption, QWidget* box, const QString& unit = QString());

}  // namespace kv
