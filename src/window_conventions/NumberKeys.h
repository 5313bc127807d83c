#pragma once
// The key filter of numeric boxes: digits and Backspace pass, and a decimal
// point where the box holds none yet or where it replaces the whole text;
// every other character key is swallowed. Keys without a character (arrows,
// Tab, Enter, Delete) are left to the box.
#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kv {

enum class NumberKeys {
    Decimal,  // digits, Backspace and one point
    Digits,   // digits and Backspace only
};

// Whether `key` (a typed character) may go into a box holding `text`.
bool NumberKeyPasses(QChar key, const QString& text, bool wholeTextSelected, NumberKeys kind);

// The box's line edit (a QLineEdit, or the edit part of an editable combo box).
QLineEdit* EditPartOf(QWidget* box);

// Swallows the keys that `kind` does not let through, on the box's edit part.
class NumberKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit NumberKeyFilter(NumberKeys kind, QObject* parent = nullptr) : QObject(parent), kind_(kind) {}
    // True when the key must not reach `edit`.
    bool Swallows(const QKeyEvent& key, const QLineEdit& edit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberKeys kind_;
};

// Installs the filter on a box (text box or editable combo box).
void FilterNumberKeys(QWidget* box, NumberKeys kind = NumberKeys::Decimal);

}  // namespace kv
