/*
 * Gathers the main window's shown run into one FireRunShown and appends it to the run log. The
 * texts are read from the identity, surface fuel, canopy, crown factor and environment views, then
 * the results and effects views fill their own parts. Logging holds the busy pointer only while
 * writing, and turns any failure into one exclamation message whose wording depends on whether the
 * error already names the log file.
 */
#include "app/commands/ShownFireRun.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/KavarinError.h"
#include "fire_run/store/RunLog.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CanopyView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "model/BoundaryUnit.h"
#include "project/FileRefusal.h"
#include "window_conventions/BusyPointer.h"
#include "window_conventions/UserDialogs.h"

namespace kv {

FireRunShown ShownFireRun(const frmKV2& w) {
    FireRunShown s;
    const AnalysisAreaIdentity area = w.AnalysisArea().Read();
    s.AreaName = area.name;
    s.Organization = area.organization;
    s.DateTaken = area.dateTaken;
    s.FuelModelCaption = w.SurfaceFuel().AppliedModelCaption();
    s.FireOnlyMode = w.State().FireOnlyMode;
    s.CanopyCeilingHeight = w.Canopy().CeilingHeightText();
    // Without a current analysis area, the basal area keeps FireRunShown's default.
    if (const auto& unit = w.State().CurrentBoundaryUnit) s.BasalArea = unit->BoundaryUnitOutput.BasalArea;
    s.CriticalBulkDensity = w.CrownFactors().CriticalBulkDensityText();
    s.Slope = w.Environment().SlopeShown();
    s.CanopyFuelLoadingForCrowning = w.Canopy().CrowningFuelText();
    // The results view fills its fields first and the effects view after it, each on the same
    // record.
    w.FireResults().FillShownRun(s);
    w.FireEffects().FillShownRun(s);
    return s;
}

bool LogShownFireRun(frmKV2& window) {
    RunLogState& log = window.State().RunLog;
    const FireRunShown shown = ShownFireRun(window);
    std::optional<QString> failure;
    try {
        // The busy pointer is released as the try block ends, before any message is shown.
        const BusyPointer busy;
        LogFireBehaviorRun(log, shown);
    } catch (const KavarinError& error) {
        failure = QString::fromStdString(error.Description());
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure) {
        // The log is named once; one refused at its opening, before anything
        // was written, was left as it was.
        const QString& file = log.RunLogFile;
        // Three wordings: if the error does not mention the file, the file is named in the first
        // line; if it mentions the file and is a refusal of it, RefusalMessage words it; otherwise
        // the error follows a short first line. "\r" starts a new line in the message.
        const QString said = !failure->contains(file)       ? "The run was not logged to " + file + ":\r" + *failure
                             : IsRefusalOf(file, *failure) ? "The run was not logged.\r" + RefusalMessage(file, *failure)
                                                           : "The run was not logged.\r" + *failure;
        ShowMessage(&window, said, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace kv
