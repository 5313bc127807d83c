#pragma once
// A shown main window with scripted dialogs and fresh program state.
#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include "main_window/KeyedToolBar.h"
#include "main_window/KvTabWidget.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "support/FakeWindowCommands.h"
#include "support/ScriptedDialogs.h"
#include "window_conventions/StatusLine.h"

namespace kv::test {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        window = std::make_unique<frmKV2>(program);
        window->SetCommands(commands.Commands());
        window->resize(1280, 800);
        window->show();
    }
    ~MainWindowTest() override {
        // Leaving without questions: the window is hidden first.
        window->hide();
        window.reset();
    }
    QAction* Key(const char* key) const { return window->barMain->button(key); }
    QString LastMessage() const {
        return dialogs.messages.empty() ? QString() : dialogs.messages.back().text;
    }
    QString StatusText() const;
    // A control of the window by its name; the test fails when there is none.
    template <class T>
    T* Named(const QString& name) const {
        T* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    ScriptedDialogs dialogs;
    FakeWindowCommands commands;
    ProgramState program;  // the window's, so it outlives it
    std::unique_ptr<frmKV2> window;
};

}  // namespace kv::test
