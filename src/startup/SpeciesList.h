#pragma once
// The main window's species picker: the species the user chose for the
// locality (settings section KVSpecies), each name marked " (x)" when the
// species is left out of the canopy calculations. Item data (Qt::UserRole) is
// the species' 1-based position in the catalogue.
#include <functional>
#include <string>

class QListWidget;
class QWidget;

namespace kv {

class TreeSpecies;

// Rebuilds `list`. `hideCrownDiaColumn` hides the tree-list grid's crown
// diameter column first. In Super User Mode the stored exclusions
// (KVSpeciesExclude) are applied to the catalogue after the listing. Warns
// when no species is listed.
void FillSpeciesList(TreeSpecies& catalogue, bool superUserMode, QListWidget* list,
                     const std::function<void()>& hideCrownDiaColumn, QWidget* parent);

// The main window installs how its species list is rebuilt; the preferences
// and the additional species editor call it after their changes.
void SetSpeciesListRefresher(std::function<void()> refresher);
void RefreshSpeciesList();

// Pinyon and juniper species (surrogate PIMO or JUOS, any case) need a
// crown diameter.
bool NeedsCrownDiameter(const std::string& surrogate);

}  // namespace kv
