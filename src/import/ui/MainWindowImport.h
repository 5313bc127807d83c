#pragma once
// The main window as the import and the scenario code see it: boxes through
// the program's dialogs, the analysis-area boxes, the scenario in use, the
// tree grid and the calculation state.
#include "import/ImportWindow.h"

class QWidget;

namespace kv {

class ImportSession;

// Questions and boxes in front of `parent`, titled as every message box.
class ImportWindowPrompts : public ImportPrompts {
public:
    explicit ImportWindowPrompts(QWidget* parent) : parent_(parent) {}
    bool AskYesNo(const QString& text, MessageIcon icon, QuestionDefault enterAnswer) override;
    void ShowMessage(const QString& text, MessageIcon icon) override;

private:
    QWidget* parent_;
};

class MainWindowImport : public ImportWindow {
public:
    // Boxes appear in front of `dialog` (the import dialog while it is open).
    MainWindowImport(ImportSession& session, QWidget* dialog);

    bool AskYesNo(const QString& text, MessageIcon icon, QuestionDefault enterAnswer) override {
        return prompts_.AskYesNo(text, icon, enterAnswer);
    }
    void ShowMessage(const QString& text, MessageIcon icon) override { prompts_.ShowMessage(text, icon); }
    QString ScenarioInUse() const override;
    void ShowAreaValues(const AreaBoxValues& values) override;
    void RefreshTreeGrid() override;
    void MarkCrownCalcNeeded() override;
    void ShowErrorReport(const QString& title, const QString& text) override;

private:
    ImportSession& session_;
    QWidget* dialog_;
    ImportWindowPrompts prompts_;
};

}  // namespace kv
