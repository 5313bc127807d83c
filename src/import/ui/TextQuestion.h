#pragma once
// The input box of the scenario manager. Tests install their own answers so
// that no window blocks.
#include <functional>
#include <optional>

#include <QString>

class QWidget;

namespace kv {

// The typed text, or none when the box was cancelled.
using TextQuestion = std::function<std::optional<QString>(QWidget* parent, const QString& prompt)>;

std::optional<QString> AskForText(QWidget* parent, const QString& prompt);
// An empty function goes back to the real input box.
void SetTextQuestion(TextQuestion question);

}  // namespace kv
