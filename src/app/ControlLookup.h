#pragma once
// Finding the main window's controls by name; a missing control is an error
// naming it, so that start-up reports it like any other failure.
#include <QString>
#include <QWidget>

#include "common/KavarinError.h"

namespace kv {

template <typename T>
T* Find(QWidget* window, const QString& name) {
    T* control = window ? window->findChild<T*>(name) : nullptr;
    if (!control) RaiseError(err::InvalidArgument, ("Control not found: " + name).toStdString());
    return control;
}

}  // namespace kv
