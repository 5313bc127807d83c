#include "surface_fire/ui/SurfaceFireDialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/services/UserDialogs.h"
#include "main_window/frmKV2.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frm1HourAsst.h"
#include "surface_fire/ui/frmCBDConvert.h"
#include "surface_fire/ui/frmDDWSelect.h"
#include "surface_fire/ui/frmLiveFM.h"
#include "surface_fire/ui/frmReferenceFM.h"
#include "surface_fire/ui/frmWindAdjust.h"

namespace kv {
namespace {

template <typename Dialog, typename... Args>
void OpenAssistant(frmKV2& window, Args... args) {
    window.SkipNextActivate = true;
    Dialog dialog(window, args...);
    Dialogs().RunModal(dialog);
}

}  // namespace

void OpenReferenceMoistureAssistant(frmKV2& window, bool forSpotting) {
    OpenAssistant<frmReferenceFM>(window, forSpotting);
}

void OpenOneHourMoistureAssistant(frmKV2& window, bool forSpotting) {
    OpenAssistant<frm1HourAsst>(window, forSpotting);
}

void OpenWindAdjustmentAssistant(frmKV2& window) { OpenAssistant<frmWindAdjust>(window); }

void OpenLiveMoistureAssistant(frmKV2& window, bool herb) {
    window.SkipNextActivate = true;
    frmLiveFM dialog(window);
    dialog.setWindowTitle(herb ? "Estimate Herb Fuel Moisture" : "Estimate Shrub Fuel Moisture");
    SetTag(&dialog, herb ? "Herb" : "Woody");
    Dialogs().RunModal(dialog);
}

bool OpenCriticalDensityTable(frmKV2& window, QLineEdit* target) {
    window.SkipNextActivate = true;
    SetTag(target, "X");
    frmCBDConvert dialog(window);
    return Dialogs().RunModal(dialog) == QDialog::Accepted;
}

void OpenLoadingSources(frmKV2& window) {
    try {
        frmDDWSelect dialog(window);
        Dialogs().RunModal(dialog);
    } catch (const std::exception& e) {
        // The built-in sets could not be read: nothing was taken.
        ShowMessage(&window, QString::fromStdString(e.what()), MessageIcon::Critical);
    }
    window.txtDDWPCFile->setFocus();
}

}  // namespace kv
