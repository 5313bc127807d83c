#include "import/ui/MainWindowImport.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/services/UserDialogs.h"
#include "import/ui/ImportSession.h"
#include "main_window/frmKV2.h"
#include "reports/ReportFrame.h"
#include "reports/ReportModule.h"

namespace kv {

bool ImportWindowPrompts::AskYesNo(const QString& text, MessageIcon icon) {
    return kv::ShowMessage(parent_, text, icon, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void ImportWindowPrompts::ShowMessage(const QString& text, MessageIcon icon) {
    kv::ShowMessage(parent_, text, icon, MessageButtons::Ok);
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
