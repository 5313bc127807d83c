/*
 * Connects the main window's assistant buttons, and the crown factors view's request, to helpers.
 * Each helper builds its dialog on the stack, runs it modally and lets it be destroyed when the
 * run returns. Every helper raises the window's SkipNextActivate before its dialog opens. The
 * critical density route tags its target with "X" first and runs the fire behaviour callback only
 * after the table dialog is gone.
 */
#include "surface_fire/ui/SurfaceFireDialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/services/UserDialogs.h"
#include "main_window/frmKV2.h"
#include "main_window/views/CrownFactorsView.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frm1HourAsst.h"
#include "surface_fire/ui/frmCBDConvert.h"
#include "surface_fire/ui/frmDDWSelect.h"
#include "surface_fire/ui/frmLiveFM.h"
#include "surface_fire/ui/frmReferenceFM.h"
#include "surface_fire/ui/frmWindAdjust.h"

namespace kv {
namespace {

// Every opening starts from a fresh dialog, released when it closes; closing
// it is no activation of the main window.
template <typename Dialog, typename... Args>
void OpenAssistant(frmKV2& window, Args... args) {
    // Raised before the dialog exists, so it is already set when the dialog closes.
    window.SkipNextActivate = true;
    // The extra arguments are copied in and passed after the window. The buttons below pass the
    // spotting flag, or nothing for the wind assistant.
    Dialog dialog(window, args...);
    Dialogs().RunModal(dialog);
}

// One dialog class serves both the herb and the shrub moisture. The caption and the tag given here
// are what tell the two apart.
void OpenLiveMoisture(frmKV2& window, const QString& caption, const QString& tag) {
    window.SkipNextActivate = true;
    frmLiveFM dialog(window);
    dialog.setWindowTitle(caption);
    SetTag(&dialog, tag);
    Dialogs().RunModal(dialog);
}

void OpenCriticalDensities(frmKV2& window, QObject* target, const std::function<void()>& runFire) {
    window.SkipNextActivate = true;
    // The tag goes on before the table opens, because the table copies its choice into the box
    // marked "X".
    SetTag(target, "X");
    {
        // The inner scope destroys the dialog before runFire is called.
        frmCBDConvert dialog(window);
        Dialogs().RunModal(dialog);
    }
    // An empty callback is skipped, so the table can be wired without a fire behaviour rerun.
    if (runFire) runFire();
}

void OpenLoadingSources(frmKV2& window) {
    try {
        frmDDWSelect dialog(window);
        Dialogs().RunModal(dialog);
    } catch (const std::exception& e) {
        // The built-in sets could not be read: nothing was taken.
        ShowMessage(&window, QString::fromStdString(e.what()), MessageIcon::Critical);
    }
    // Focus returns to the loading box whether the dialog was accepted, cancelled or failed to
    // build.
    window.txtDDWPCFile->setFocus();
}

}  // namespace

// Each lambda captures the window pointer and uses the window as the connection's context, so the
// connections end with it. runFireBehavior is copied into the two critical density lambdas.
void InstallSurfaceFireDialogs(frmKV2& window, std::function<void()> runFireBehavior) {
    frmKV2* w = &window;
    QObject::connect(w->cmd1HrRefAsst, &QPushButton::clicked, w, [w] { OpenAssistant<frmReferenceFM>(*w, false); });
    QObject::connect(w->cmd1HrRefAsstSpot, &QPushButton::clicked, w, [w] { OpenAssistant<frmReferenceFM>(*w, true); });
    QObject::connect(w->cmd1HrAsst, &QPushButton::clicked, w, [w] { OpenAssistant<frm1HourAsst>(*w, false); });
    QObject::connect(w->cmd1HrAsstSpot, &QPushButton::clicked, w, [w] { OpenAssistant<frm1HourAsst>(*w, true); });
    QObject::connect(w->cmdWindAdjustAsst, &QPushButton::clicked, w, [w] { OpenAssistant<frmWindAdjust>(*w); });
    QObject::connect(w->cmdHerbFMAssist, &QPushButton::clicked, w,
                     [w] { OpenLiveMoisture(*w, "Estimate Herb Fuel Moisture", "Herb"); });
    QObject::connect(w->cmdWoodFMAssist, &QPushButton::clicked, w,
                     [w] { OpenLiveMoisture(*w, "Estimate Shrub Fuel Moisture", "Woody"); });
    // Two routes open the same table: the crown factors view's request tags the view itself, and
    // the second cmdCCBD button tags txtCBDUsed.
    QObject::connect(&w->CrownFactors(), &CrownFactorsView::criticalDensityTableRequested, w,
                     [w, runFireBehavior] { OpenCriticalDensities(*w, &w->CrownFactors(), runFireBehavior); });
    QObject::connect(w->cmdCCBD[1], &QPushButton::clicked, w,
                     [w, runFireBehavior] { OpenCriticalDensities(*w, w->txtCBDUsed, runFireBehavior); });
    QObject::connect(w->cmdDDW, &QPushButton::clicked, w, [w] { OpenLoadingSources(*w); });
}

}  // namespace kv
