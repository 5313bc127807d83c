#include "app/commands/ProjectSettings.h"

#include "common/Numbers.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/CrownFactorsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "project_settings/BoundaryUnitTransfer.h"
#include "project_settings/SettingsTransfer.h"

namespace kv {

namespace {

// The canopy values of the crown fire panel that the BoundaryUnit row keeps.
StoredFireOnlyCanopy CanopyOnWindow(const frmKV2& w) {
    StoredFireOnlyCanopy c;
    c.fireOnly = w.State().FireOnlyMode;
    if (c.fireOnly) {
        const ManualCanopyShown shown = w.FireResults().ManualCanopy();
        c.baseHeight = ToInt16(shown.baseHeightPosition);
        c.bulkDensity = shown.bulkDensity;
        c.ceilingHeight = ToInt16(shown.ceilingHeightPosition);
    } else {
        // Tree-list mode keeps the override height the user chose (a crown
        // calculation fills the override list with the adjusted height, which
        // is no choice of the user's).
        c.baseHeight = w.State().StoredOverrideCBH;
    }
    return c;
}

// Through the window's fire-only switch, with the override base height of
// tree-list mode put back into its list.
void ShowCanopy(frmKV2& w, const StoredFireOnlyCanopy& c) {
    w.State().FireOnlyMode = c.fireOnly;
    if (c.fireOnly) {
        w.SetFireOnlyMode(true, {ToInt16(c.baseHeight), c.bulkDensity, ToInt16(c.ceilingHeight)});
        return;
    }
    w.SurfaceFuel().HideFuelbedDepthSuggestion();
    // The user's override height, brought back by the next crown calculation.
    w.State().StoredOverrideCBH = ToInt16(c.baseHeight);
    w.FireResults().ShowStoredOverrideBaseHeight(w.State().StoredOverrideCBH);
    w.SetFireOnlyMode(false);
    w.SurfaceFuel().HideFuelbedDepthSuggestion();
}

}  // namespace

AreaSettings ReadAreaSettings(frmKV2& w) {
    AreaSettings s;
    s.identity = w.AnalysisArea().Read();
    s.factors = w.CrownFactors().Read();
    s.canopy = CanopyOnWindow(w);
    return s;
}

void ShowAreaSettings(frmKV2& w, const AreaSettings& s) {
    w.AnalysisArea().ShowEquationSet(s.identity.equationSet);
    ShowCanopy(w, s.canopy);
    w.CrownFactors().Show(s.factors);
    w.AnalysisArea().Show(s.identity);
}

void SaveProjectSettings(frmKV2& w, QSqlDatabase db, const EnvironmentSettings& fireEnvironment) {
    // Every value is read before anything is written, so a bad box stops the
    // save with both rows untouched.
    w.AnalysisArea().ShowEmptySlopeAsZero();
    const settings::RowValues area = BoundaryUnitRow(ReadAreaSettings(w));
    const settings::RowValues environment = EnvironmentRowValues(fireEnvironment);
    SaveSettingsRows(db, area, environment);
}

void LoadProjectSettings(frmKV2& w, QSqlDatabase db, const SettingsLoading& loading) {
    ShowAreaSettings(w, ReadBoundaryUnit(db));
    const std::optional<QSqlRecord> row = settings::FirstRow(db, "Environment");
    std::optional<StoredEnvironment> stored;
    if (row) stored = ReadEnvironmentRow(*row);
    if (loading.showEnvironment) loading.showEnvironment(stored);
}

}  // namespace kv
