/*
 * Builds the main window's species list from the catalogue and the per-species settings, and saves
 * a first choice for each species that has none yet. Building the list also writes settings, so
 * the first run fills the KVSpecies section. A single shared callback lets other windows rebuild
 * the list without holding the main window.
 */
#include "startup/SpeciesList.h"

#include <QListWidget>

#include "common/TextCase.h"
#include "model/TreeSpecies.h"
#include "startup/UserSettings.h"
#include "window_conventions/UserDialogs.h"

namespace kv {
namespace {

// A function-local static exists from its first use and stays empty until SetSpeciesListRefresher
// installs a callback.
std::function<void()>& Refresher() {
    static std::function<void()> refresher;
    return refresher;
}

bool IsNeverSet(const QString& value) {
    return value.compare(settings::NeverSet, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool NeedsCrownDiameter(const std::string& surrogate) {
    const QString code = QString::fromStdString(surrogate).trimmed();
    return code.compare("PIMO", Qt::CaseInsensitive) == 0 ||
           code.compare("JUOS", Qt::CaseInsensitive) == 0;
}

void FillSpeciesList(TreeSpecies& catalogue, bool superUserMode, QListWidget* list,
                     const std::function<void()>& hideCrownDiaColumn, QWidget* parent) {
    if (hideCrownDiaColumn) hideCrownDiaColumn();
    list->clear();
    long position = 0;
    for (Species& species : catalogue) {
        ++position;
        const QString code = QString::fromStdString(species.SpeciesCode).trimmed();
        // The key is the trimmed code, so codes that differ only in padding share one setting.
        const QString choice = GetSetting(settings::Species, code, settings::NeverSet);
        bool listed = false;
        // A species with no stored choice is listed and saved as "True" at once. The exception is
        // a species that needs a crown diameter: nothing is saved for it, so it stays unlisted and
        // unset on every rebuild.
        if (IsNeverSet(choice)) {
            // Pinyon and juniper wait for the preferences to offer them ticked.
            if (!NeedsCrownDiameter(species.Surrogate)) {
                SaveSetting(settings::Species, code, BooleanText(true));
                listed = true;
            }
        } else {
            listed = choice.compare("True", Qt::CaseInsensitive) == 0;
        }
        if (listed) {
            QString text = QString::fromStdString(species.SpeciesName);
            if (species.exclude) text += " (x)";
            auto* item = new QListWidgetItem(text);
            // The position counts every catalogue species, listed or not, so the stored number is
            // still the catalogue position after the list is sorted.
            item->setData(Qt::UserRole, static_cast<qlonglong>(position));
            list->addItem(item);
        }
        if (superUserMode) {
            const QString stored = GetSetting(settings::SpeciesExclude, code, settings::NeverSet);
            // The first Super User run stores the catalogue's own exclusion. Later runs let the
            // stored text override the catalogue.
            if (IsNeverSet(stored)) SaveSetting(settings::SpeciesExclude, code, BooleanText(species.exclude));
            else species.exclude = ReadsAsTrue(stored);
        }
    }
    list->sortItems();
    if (list->count() == 0)
        ShowMessage(parent, "Warning - No species selected\nUse File/Preferences", MessageIcon::Exclamation);
}

void SetSpeciesListRefresher(std::function<void()> refresher) { Refresher() = std::move(refresher); }

void RefreshSpeciesList() {
    if (Refresher()) Refresher()();
}

}  // namespace kv
