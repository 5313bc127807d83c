#pragma once
// Small helpers of the dialogs that build their controls in code.
#include <QString>
#include <string>

namespace kv {

// Gives a new control its name and hands it back.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

inline QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kv
