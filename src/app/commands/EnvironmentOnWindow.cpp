/*
 * Moves a project's environment settings between the main window's pages and EnvironmentSettings.
 * EnvironmentShown reads the pages into settings; ShowEnvironment either lays out new-project
 * defaults or shows stored settings. Both paths load a fuel model set and then apply a model. The
 * hooks, when given, replace the set loading and are told when the first model stands in for a
 * missing one.
 */
#include "app/commands/EnvironmentOnWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/FuelModelSets.h"
#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/RestrictedDefaultsView.h"
#include "main_window/views/SurfaceFuelView.h"
#include "surface_fire/ui/ProfileSourceText.h"
#include "window_conventions/FileHelpers.h"

namespace kv {

namespace {

// Raises InvalidArgument when the hours box gives no number.
double HoursShown(const frmKV2& w) {
    if (const std::optional<double> hours = w.FireEffects().Hours()) return *hours;
    RaiseError(err::InvalidArgument, "The hours of fire growth (txtHours) does not hold a number");
}

void ShowProfile(SurfaceFuelView& page, const StoredEnvironment& stored) {
    const SurfaceProfile& p = stored.settings.profile;
    page.ShowProfile(p, stored.hasLoad);
    // The small load with foliage is shown only when the stored flags ask for it, either to clear
    // it or to set it.
    if (stored.clearSmallLoadWithFoliage || stored.smallLoadWithFoliage)
        page.ShowSmallLoadWithFoliage(stored.smallLoadWithFoliage);
    // A stored source marked none is shown as "None" with blank fields; any other gets its
    // described text.
    if (!stored.hasSource) return;
    if (p.source.none) page.ShowProfileSource({true, " ", " "}, "None");
    else page.ShowProfileSource(p.source, ProfileSourceDescription(p.source));
}

// The stored model, as the list shows it. Mended: a model the set lacks was
// replaced by the list's first only in the highlight, while the page kept
// showing another; the first model is applied as a click applies it.
void SelectFuelModel(frmKV2& w, const QString& id, const FuelModelSetHooks& hooks) {
    SurfaceFuelView& page = w.SurfaceFuel();
    // The stored id is applied first; only if the set lacks it is the first model applied, and the
    // firstModelApplied hook then gets the id the page now shows, or an empty string.
    if (page.ApplyModel(id)) return;
    if (!page.ApplyFirstModel()) RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
    if (hooks.firstModelApplied) hooks.firstModelApplied(page.AppliedModelId().value_or(QString()));
}

// A loadSet hook replaces the project's own set loading; a new project passes an empty name.
void LoadSet(frmKV2& w, const QString& name, const FuelModelSetHooks& hooks) {
    if (hooks.loadSet) hooks.loadSet(name);
    else LoadProjectFuelModelSet(w, name);
}

void ShowNewProject(frmKV2& w, const FuelModelSetHooks& hooks) {
    EnvironmentView& environment = w.Environment();
    environment.ShowNewProjectDefaults();
    w.FireEffects().SetHours(1);
    w.AnalysisArea().ShowSlope(0);
    w.RestrictedDefaults().ChooseMaxDensityMethod();
    w.SurfaceFuel().ShowNoProfile();
    LoadSet(w, QString(), hooks);
    // Mended: a new project named the list's first model while none was
    // applied, and its first run stopped for want of one; it is applied.
    if (!w.SurfaceFuel().ApplyFirstModel())
        RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
}

void ShowStored(frmKV2& w, const StoredEnvironment& stored, const FuelModelSetHooks& hooks) {
    const EnvironmentSettings& s = stored.settings;
    EnvironmentView& environment = w.Environment();
    // Spotting is switched off and marked not computed before the stored values are shown, and the
    // set is loaded before the model is chosen, since SelectFuelModel looks the id up in the
    // loaded set.
    environment.SetSpottingOn(false);
    w.FireResults().ShowSpottingNotComputed();
    environment.Show(s.environment);
    w.FireEffects().SetHours(s.hours);
    w.RestrictedDefaults().ChooseMaxDensityMethod();
    ShowProfile(w.SurfaceFuel(), stored);
    if (stored.temperature) environment.EnterTemperature(*stored.temperature);
    environment.ShowSpotting(s.spotting);
    w.FireResults().SetMethod(s.crownFractionMethod);
    LoadSet(w, s.fuelModelSet, hooks);
    SelectFuelModel(w, s.fuelModelId, hooks);
}

}  // namespace

EnvironmentSettings EnvironmentShown(const frmKV2& w) {
    EnvironmentSettings s;
    const EnvironmentView& environment = w.Environment();
    s.environment = environment.Environment(EnvironmentView::Reading::ForProject);
    s.spotting = environment.Spotting(EnvironmentView::Reading::ForProject);
    s.hours = HoursShown(w);
    s.crownFractionMethod = w.FireResults().Method();
    s.maxDensityMethod = w.RestrictedDefaults().Read().maxDensityMethod;
    const SurfaceFuelView& page = w.SurfaceFuel();
    // With no model applied, the settings name model 2.
    s.fuelModelId = page.AppliedModelId().value_or(QStringLiteral("2"));
    s.profile = page.Profile();
    s.fuelModelSet = page.SetChoice().setName;
    return s;
}

// With no stored settings the window gets new-project defaults; on either path, errors from the
// fuel model set are raised to the caller.
void ShowEnvironment(frmKV2& w, const std::optional<StoredEnvironment>& stored, const FuelModelSetHooks& hooks) {
    if (stored) ShowStored(w, *stored, hooks);
    else ShowNewProject(w, hooks);
}

}  // namespace kv
