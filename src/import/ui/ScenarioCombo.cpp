/*
 * Applies the lookup code's list-building and selection rules to real combo boxes. The widget's
 * items are converted to and from ScenarioEntry lists, so the entries and the current index are
 * decided by FillScenarioCombo and SelectComboItemByText, and this file only writes them into the
 * widget.
 */
#include "import/ui/ScenarioCombo.h"

#include <QComboBox>

#include "import/ProjectScenario.h"

namespace kv {

namespace {

// Each item's text and item data, the data read as an int, so data that is not a number becomes 0.
std::vector<ScenarioEntry> EntriesOf(const QComboBox* combo) {
    std::vector<ScenarioEntry> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back({combo->itemText(i), combo->itemData(i).toInt()});
    return entries;
}

// Finds the first item that matches once both sides are trimmed and upper-cased, so " oak " finds
// "OAK"; returns -1 when no item matches.
int EntryNamed(const QComboBox* combo, const QString& text) {
    const QString wanted = text.trimmed().toUpper();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).trimmed().toUpper() == wanted) return i;
    return -1;
}

}  // namespace

void FillScenarioList(QComboBox* combo, const std::vector<ScenarioEntry>& sets, const QString& text) {
    const ScenarioComboFill fill = FillScenarioCombo(sets, text);
    combo->clear();
    for (const ScenarioEntry& entry : fill.entries) combo->addItem(entry.text, entry.itemData);
    ShowScenarioText(combo, fill.shownText);
}

void ShowScenarioText(QComboBox* combo, const QString& text) {
    // An exact, case-sensitive match wins over a loose one, so when two names differ only in case,
    // the one given exactly is chosen.
    const int exact = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int named = exact >= 0 ? exact : EntryNamed(combo, text);
    // An editable list keeps the given text on show even with no matching entry (index -1); a
    // fixed list falls back to entry 0.
    if (combo->isEditable()) {
        combo->setCurrentIndex(named);
        combo->setEditText(text);
    } else {
        combo->setCurrentIndex(named >= 0 ? named : 0);
    }
}

void SelectScenarioByText(QComboBox* combo, const QString& text) {
    // An empty list is left alone instead of having an index chosen among no entries.
    if (combo->count() == 0) return;
    combo->setCurrentIndex(SelectComboItemByText(EntriesOf(combo), text));
}

void ShowScenarioOf(QComboBox* combo, const std::vector<ScenarioEntry>& sets, const QString& scenario) {
    FillScenarioList(combo, sets, scenario);
    // An empty name keeps the entry that FillScenarioList showed.
    if (!scenario.isEmpty()) SelectScenarioByText(combo, scenario);
}

int CurrentScenarioId(const QComboBox* combo) {
    // With no current entry the ID is 0 without reading any item data.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

}  // namespace kv
