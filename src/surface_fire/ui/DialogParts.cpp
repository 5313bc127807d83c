/*
 * Gives the surface fire dialogs one way to tag controls, read numbers from box text, frame a
 * modal dialog, and build its buttons, result boxes and grid rows. The builders create parentless
 * widgets and layouts, which take an owner once the caller adds them to a layout.
 */
#include "surface_fire/ui/DialogParts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "window_conventions/ButtonLooks.h"
#include "window_conventions/CommandButton.h"

namespace kv {

QString Tag(const QObject* control) { return control->property("Tag").toString(); }

void SetTag(QObject* control, const QString& tag) { control->setProperty("Tag", tag); }

double BoxValue(const QString& text) {
    try {
        return LeadingValue(text.toStdString());
    } catch (const KavarinError&) {
        return 0;  // a number too large for a double: no value to show
    }
}

QString GeneralText(double value) { return QString::fromStdString(GeneralNumberText(value)); }

void SetUpAssistantDialog(QDialog* dialog, const QString& name, const QString& caption) {
    dialog->setObjectName(name);
    // A customized frame with only the title hint drops the close, minimize and maximize buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
}

QPushButton* DialogButton(const QString& name, const QString& caption) {
    auto* button = new CommandButton(caption);
    button->setObjectName(name);
    // Keeps the button from becoming the default when it takes focus, so Enter in a box does not
    // press it.
    button->setAutoDefault(false);
    ConnectButtonLook(button);
    return button;
}

QHBoxLayout* ButtonRow(QPushButton* copy, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(copy);
    row->addWidget(cancel);
    return row;
}

QLineEdit* ResultBox(const QString& name, bool bold) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(60);
    if (bold) {
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
    }
    return box;
}

void AddRow(QGridLayout* grid, const QString& caption, QWidget* box, const QString& unit) {
    // Each call writes the row after the last one counted, so rows appear in call order.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    // Without a unit, column 2 of the row stays empty.
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), row, 2);
}

}  // namespace kv
