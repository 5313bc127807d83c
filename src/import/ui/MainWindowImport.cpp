#include "import/ui/MainWindowImport.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/services/UserDialogs.h"
#include "import/ui/ImportSession.h"
#include "main_window/frmKV2.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv {

namespace {

MessageIcon IconOf(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information: return MessageIcon::Information;
        case PromptIcon::Question: return MessageIcon::Question;
        case PromptIcon::Warning: return MessageIcon::Exclamation;
        case PromptIcon::Error: return MessageIcon::Critical;
        case PromptIcon::None: break;
    }
    return MessageIcon::None;
}

}  // namespace

bool ImportWindowPrompts::AskYesNo(const QString& text, PromptIcon icon) {
    return kv::ShowMessage(parent_, text, IconOf(icon), MessageButtons::YesNo) == MessageAnswer::Yes;
}

void ImportWindowPrompts::ShowMessage(const QString& text, PromptIcon icon) {
    kv::ShowMessage(parent_, text, IconOf(icon), MessageButtons::Ok);
}

MainWindowImport::MainWindowImport(ImportSession& session, QWidget* dialog)
    : session_(session), dialog_(dialog), prompts_(dialog ? dialog : &session.Window()) {}

QString MainWindowImport::ScenarioInUse() const {
    // An empty list has no scenario in use.
    const QString text = session_.Window().cboTreeClassSelected->currentText();
    return text.isEmpty() ? QStringLiteral("NONE") : text;
}

void MainWindowImport::ShowAreaValues(const AreaBoxValues& values) {
    frmKV2& w = session_.Window();
    if (values.name) w.txtName->setText(*values.name);
    if (values.takenBy) w.txtInventoryBy->setText(*values.takenBy);
    if (values.dateTaken) w.txtDate->setText(*values.dateTaken);
    if (values.slope) w.cboSlope[0]->setCurrentText(*values.slope);
    if (values.organization) w.txtOrg->setText(*values.organization);
}

void MainWindowImport::RefreshTreeGrid() { session_.RefreshTreeGrid(); }

void MainWindowImport::MarkCrownCalcNeeded() { session_.Window().SetCrownCalcState(0); }

void MainWindowImport::ShowErrorReport(const QString& text) {
    // One block on the surface as the last document left its settings.
    ReportSurface& surface = Reports().surface;
    surface.DiscardDocument();
    surface.StartDocument();
    surface.AddParagraph(text);
    surface.EndDocument();
    PreviewReport(dialog_ ? dialog_ : &session_.Window(), false);
    surface.DiscardDocument();
}

}  // namespace kv
