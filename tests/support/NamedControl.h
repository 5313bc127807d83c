#pragma once
// A control of a window by its object name, for tests that reach a page
// view's controls as a user finds them.
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::test {

template <class T = QWidget>
T* NamedControl(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

}  // namespace kv::test
