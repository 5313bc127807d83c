#pragma once
// The scenario lists of the main window and the import dialog as combo
// boxes: entries with their scenario IDs as item data, the shown text, and
// the current entry. Writing a list from code is not a user's choice: the
// choice handlers listen to `activated`, which only the user raises.
#include <vector>

#include <QString>

#include "import/ScenarioLookup.h"

class QComboBox;

namespace kv {

// FillScenarioCombo into `combo`: "NONE", the scenarios of `sets`, and
// `text` (-99) when no scenario has its name; shows `text` or "NONE".
void FillScenarioList(QComboBox* combo, const std::vector<ScenarioEntry>& sets, const QString& text);

// Shows `text`: an editable list shows it as it is, over the entry of that
// name; a fixed list selects the entry whose name it is (case and blanks
// aside), "NONE" when none is.
void ShowScenarioText(QComboBox* combo, const QString& text);

// SelectComboItemByText: the entry of that text (exactly, else without regard
// to case and surrounding blanks); none current when no entry has it.
void SelectScenarioByText(QComboBox* combo, const QString& text);

// The list filled and showing the scenario a project uses (`scenario`, its
// classes' name; empty for "NONE").
void ShowScenarioOf(QComboBox* combo, const std::vector<ScenarioEntry>& sets, const QString& scenario);

// The scenario ID of the current entry; 0 ("NONE") when none is current.
int CurrentScenarioId(const QComboBox* combo);

}  // namespace kv
