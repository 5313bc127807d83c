#pragma once
// The key filters of the main window's number boxes, and the whole text
// selected when a box takes the focus.
class QLineEdit;
class QString;

namespace kv {

enum class KeyRule {
    Decimal,       // digits, Backspace, one point (or a point over the whole selected text)
    Digits,        // digits and Backspace
    SignedDigits,  // digits, Backspace and a minus sign in front
    Factor,        // points and digits only; not even Backspace
};

// Keys that bring no character (arrows, Delete) always pass.
void FilterKeys(QLineEdit* box, KeyRule rule);
void SelectAllOnFocus(QLineEdit* box);

// Whether the rule takes the character typed into the box as it stands.
bool KeyAccepted(const QLineEdit& box, KeyRule rule, const QString& typed);

}  // namespace kv
