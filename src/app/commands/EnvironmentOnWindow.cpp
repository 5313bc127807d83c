#include "app/commands/EnvironmentOnWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/FuelModelSets.h"
#include "app/services/FileHelpers.h"
#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/EnvironmentView.h"
#include "main_window/views/FireEffectsView.h"
#include "main_window/views/FireResultsView.h"

namespace kv {

using settings::SetTag;
using settings::Tag;

namespace {

constexpr int kProfileBoxes[] = {1, 2, 3, 4, 5, 6, 7, 9};

double HoursShown(const frmKV2& w) {
    if (const std::optional<double> hours = w.FireEffects().Hours()) return *hours;
    RaiseError(err::InvalidArgument, "The hours of fire growth (txtHours) does not hold a number");
}

// The surface fuels page until it is a view.
SurfaceProfile ProfileShown(const frmKV2& w) {
    SurfaceProfile p;
    for (int i : kProfileBoxes) p.values[i] = LeadingValue(w.txtDDWSurf[i]->text().toStdString());
    const QString shown = w.txtDDWPCFile->text();
    p.source.none = shown.isEmpty() || shown.compare("None", Qt::CaseInsensitive) == 0 || Tag(w.cmdDDW).isEmpty();
    p.source.area = Tag(w.cmdDDW);
    p.source.file = Tag(w.txtDDWPCFile);
    return p;
}

void ShowProfile(frmKV2& w, const StoredEnvironment& stored) {
    const SurfaceProfile& p = stored.settings.profile;
    for (int i : kProfileBoxes) {
        if (!stored.hasLoad[i]) continue;
        w.txtDDWSurf[i]->setText(p.values[i] ? QString::fromStdString(FormatNumber(*p.values[i], "####0.00")) : QString());
    }
    if (stored.clearSmallLoadWithFoliage) w.txtDDWSurf[0]->clear();
    if (stored.smallLoadWithFoliage)
        w.txtDDWSurf[0]->setText(QString::fromStdString(FormatNumber(*stored.smallLoadWithFoliage, "###0.00")));
    if (!stored.hasSource) return;
    if (p.source.none) {
        w.txtDDWPCFile->setText("None");
        SetTag(w.txtDDWPCFile, " ");
        SetTag(w.cmdDDW, " ");
    } else {
        w.txtDDWPCFile->setText("Area: " + p.source.area + ", File: " + p.source.file);
        SetTag(w.txtDDWPCFile, p.source.file);
        SetTag(w.cmdDDW, p.source.area);
    }
}

void ShowAppliedModelCaption(frmKV2& w, const QString& caption) {
    w.lblModelSelected[0]->setText(caption);
    w.FireResults().ShowAppliedFuelModel(caption);
}

// A model of the list selected, with its loads and name shown.
void ShowSelectedModel(frmKV2& w, QTreeWidgetItem* item) {
    w.lstView->setCurrentItem(item);
    w.txtFMSurf[0]->setText(item->text(3));
    w.txtFMSurf[1]->setText(item->text(4));
    w.txtFMSurf[2]->setText("0.00");
    for (int k = 3; k <= 7; ++k) w.txtFMSurf[k]->setText(item->text(k + 2));
    ShowAppliedModelCaption(w, item->text(0));
}

// The stored model, as the list shows it. Mended: a model the set lacks was
// replaced by the list's first only in the highlight, while the page kept
// showing another; the first model is applied as a click applies it.
void SelectFuelModel(frmKV2& w, const QString& id, const FuelModelSetHooks& hooks) {
    for (int i = 0; i < w.lstView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = w.lstView->topLevelItem(i);
        if (item->text(2).trimmed().compare(id, Qt::CaseInsensitive) != 0) continue;
        ShowSelectedModel(w, item);
        return;
    }
    QTreeWidgetItem* first = w.lstView->topLevelItem(0);
    if (!first) RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
    w.Calc().MarkFireNeeded();
    ShowSelectedModel(w, first);
    if (hooks.firstModelApplied) hooks.firstModelApplied(first->text(2));
}

void LoadSet(frmKV2& w, const QString& name, const FuelModelSetHooks& hooks) {
    if (hooks.loadSet) hooks.loadSet(name);
    else LoadProjectFuelModelSet(w, name);
}

void ShowNewProject(frmKV2& w, const FuelModelSetHooks& hooks) {
    EnvironmentView& environment = w.Environment();
    environment.ShowNewProjectDefaults();
    w.FireEffects().SetHours(1);
    settings::SetComboText(w.cboSlope[0], "0");
    w.optCBDMethod[0]->setChecked(true);
    w.txtDDWPCFile->setText("None");
    SetTag(w.txtDDWPCFile, QString());
    SetTag(w.cmdDDW, QString());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) w.txtDDWSurf[i]->clear();
    LoadSet(w, QString(), hooks);
    QTreeWidgetItem* first = w.lstView->topLevelItem(0);
    if (!first) RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
    ShowAppliedModelCaption(w, first->text(0));
}

void ShowStored(frmKV2& w, const StoredEnvironment& stored, const FuelModelSetHooks& hooks) {
    const EnvironmentSettings& s = stored.settings;
    EnvironmentView& environment = w.Environment();
    environment.SetSpottingOn(false);
    w.FireResults().ShowSpottingNotComputed();
    environment.Show(s.environment);
    w.FireEffects().SetHours(s.hours);
    w.optCBDMethod[0]->setChecked(true);
    ShowProfile(w, stored);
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
    s.maxDensityMethod = w.optCBDMethod[0]->isChecked();
    const QTreeWidgetItem* selected = w.lstView->currentItem();
    s.fuelModelId = selected ? selected->text(2) : QStringLiteral("2");
    s.profile = ProfileShown(w);
    s.fuelModelSet = w.cboFuelModelSet->currentText();
    return s;
}

void ShowEnvironment(frmKV2& w, const std::optional<StoredEnvironment>& stored, const FuelModelSetHooks& hooks) {
    if (stored) ShowStored(w, *stored, hooks);
    else ShowNewProject(w, hooks);
}

}  // namespace kv
