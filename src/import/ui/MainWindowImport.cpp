/*
 * Adapts the import session and its main window to the ImportWindow interface that the import code
 * calls. Questions and messages go through ImportWindowPrompts to the program's dialogs, placed in
 * front of the import dialog when one is given and in front of the main window otherwise. The
 * scenario, area boxes, grid refresh, crown flag and error report are forwarded to the session or
 * its host.
 */
#include "import/ui/MainWindowImport.h"

#include "import/ui/ImportSession.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

bool ImportWindowPrompts::AskYesNo(const QString& text, MessageIcon icon, QuestionDefault enterAnswer) {
    return kv::AskYesNo(parent_, text, icon, enterAnswer);
}

void ImportWindowPrompts::ShowMessage(const QString& text, MessageIcon icon) {
    kv::ShowMessage(parent_, text, icon, MessageButtons::Ok);
}

// prompts_ uses the same parent that ShowErrorReport picks on each call: a null dialog means the
// main window.
MainWindowImport::MainWindowImport(ImportSession& session, QWidget* dialog)
    : session_(session), dialog_(dialog), prompts_(dialog ? dialog : session.Host().Window()) {}

QString MainWindowImport::ScenarioInUse() const {
    // An empty list has no scenario in use.
    const QString text = session_.Host().SelectedScenario().text;
    // Any other text is returned exactly as the list shows it, with its case and blanks.
    return text.isEmpty() ? QStringLiteral("NONE") : text;
}

void MainWindowImport::ShowAreaValues(const AreaBoxValues& values) { session_.Host().ShowAreaValues(values); }

void MainWindowImport::RefreshTreeGrid() { session_.RefreshTreeGrid(); }

void MainWindowImport::MarkCrownCalcNeeded() { session_.Host().MarkCrownCalcNeeded(); }

void MainWindowImport::ShowErrorReport(const QString& title, const QString& text) {
    session_.Host().PreviewErrorReport(dialog_ ? dialog_ : session_.Host().Window(), title, text);
}

}  // namespace kv
