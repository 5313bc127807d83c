#pragma once
// What the import and the tree class scenario code ask of the windows: boxes
// and questions, the main window's area boxes, its scenario in use, its tree
// grid and its calculation state. The main window implements it; tests
// implement it with scripted answers.
#include <optional>

#include <QString>

#include "common/MessageIcon.h"

namespace kv {

class ImportPrompts {
public:
    virtual ~ImportPrompts() = default;
    // True for Yes; `enterAnswer` is the answer Enter gives.
    virtual bool AskYesNo(const QString& text, MessageIcon icon, QuestionDefault enterAnswer) = 0;
    virtual void ShowMessage(const QString& text, MessageIcon icon) = 0;
};

// The analysis-area boxes an import writes; an unset value is left as shown.
struct AreaBoxValues {
    std::optional<QString> name;          // txtName
    std::optional<QString> organization;  // txtOrg
    std::optional<QString> dateTaken;     // txtDate
    std::optional<QString> slope;         // cboSlope(0)
    std::optional<QString> takenBy;       // txtInventoryBy
};

class ImportWindow : public ImportPrompts {
public:
    // The text of the main window's scenario list; "NONE" when none is used.
    virtual QString ScenarioInUse() const = 0;
    virtual void ShowAreaValues(const AreaBoxValues& values) = 0;
    // The tree grid shows the table again, with the new rows.
    virtual void RefreshTreeGrid() = 0;
    // The crown calculation is needed.
    virtual void MarkCrownCalcNeeded() = 0;
    // The error report in the preview window titled `title`, its save
    // command hidden; returns when the window is closed.
    virtual void ShowErrorReport(const QString& title, const QString& text) = 0;
};

}  // namespace kv
