#pragma once
// A project without windows for the benchmarks: no dialog is ever wanted
// (one that comes stops the run) and the window keeps no settings.
#include <QtGlobal>

#include "project/ProjectDialogs.h"
#include "project/ProjectWindow.h"

namespace kv::bench {

class NoDialogs : public ProjectDialogs {
public:
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const FileDialogRequest&) override { return std::nullopt; }
    bool AskYesNo(const QString&, const QString&, MessageIcon, QuestionDefault) override { return true; }
    void ShowMessage(const QString& text, const QString&, MessageIcon) override { qFatal("%s", qPrintable(text)); }
};

class NoWindow : public ProjectWindow {
public:
    void SaveSettings(QSqlDatabase) override {}
    void LoadSettings(QSqlDatabase) override {}
};

}  // namespace kv::bench
