/*
 * Wraps LeadingValue, whose KavarinError ends a read, in three guards: a validator that refuses
 * such text at the box, readers that rethrow the error naming the box, and a runner that turns an
 * error into a status line message.
 */
#include "window_conventions/BoxGuards.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "window_conventions/StatusLine.h"

namespace kv {

namespace {

// Takes every text but one whose leading number overflows a double.
class WithinRange : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        try {
            LeadingValue(input.toStdString());
            return Acceptable;
        } catch (const KavarinError&) {
            // Invalid makes the line edit drop the edit and emit inputRejected.
            return Invalid;
        }
    }
};

QString TooLarge(const QWidget& box) { return BoxCaption(box) + ": the number is too large to be used"; }

}  // namespace

void RefuseNumbersBeyondRange(QLineEdit* box) {
    // The validator has the box as parent and the connection has it as context, so both go with
    // the box.
    box->setValidator(new WithinRange(box));
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        ShowStatus(status::Error, TooLarge(*box) + "; the box keeps its text");
    });
}

QString BoxCaption(const QWidget& box) {
    const QWidget* named = &box;
    // The edit part of an editable combo has the combo as parent, and the message names the combo.
    if (auto* list = qobject_cast<const QComboBox*>(box.parentWidget()); list && list->lineEdit() == &box)
        named = list;
    if (!named->accessibleName().isEmpty()) return named->accessibleName();
    for (const QLabel* label : named->window()->findChildren<QLabel*>())
        if (label->buddy() == named) return label->text().simplified();
    return named->objectName();
}

double BoxLeadingValue(const QWidget& box, const QString& text) {
    try {
        return LeadingValue(text.toStdString());
    } catch (const KavarinError& error) {
        // Same error number, with a message naming the box.
        RaiseError(error.Number(), TooLarge(box).toStdString());
    }
}

double BoxLeadingValue(const QLineEdit& box) { return BoxLeadingValue(box, box.text()); }

void GuardBoxHandler(const QWidget& box, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const KavarinError& error) {
        ShowStatus(status::Error, error.Number() == err::Overflow
                                      ? BoxCaption(box) + ": the number is too large to compute with"
                                      : BoxCaption(box) + ": " + QString::fromStdString(error.Description()));
    }
}

}  // namespace kv
