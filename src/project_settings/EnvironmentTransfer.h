#pragma once
// The fire environment as a project keeps it in the single row of its table
// Environment, and the conversions between that row and typed settings.
#include <array>
#include <optional>

#include <QSqlRecord>
#include <QString>

#include "fire_run/FireEnvironment.h"
#include "fire_run/FireRunRequest.h"
#include "project_settings/RowAccess.h"
#include "surface_fire/SurfaceProfile.h"

namespace kv {

struct EnvironmentSettings {
    FireEnvironment environment;  // the midflame wind is not stored
    SpottingInputs spotting;      // "Calculate" is not stored: loading leaves it off
    double hours = 1;
    CrownFractionMethod crownFractionMethod = CrownFractionMethod::Linear;
    bool maxDensityMethod = true;  // stored; loading always selects the method
    QString fuelModelSet;          // the set's name as listed
    QString fuelModelId;           // the applied model; "2" when none is
    SurfaceProfile profile;
};

// What a stored row gives back. Values a row lacks (older projects) or
// holds no value in are left to the page as it stands, where the table says so.
struct StoredEnvironment {
    EnvironmentSettings settings;
    // The loads of columns the row has; an empty optional for a Null.
    std::array<bool, 10> hasLoad{};
    // The 0 to 3 in loading with foliage, when the four loads it sums are there;
    // a Null foliage load empties it.
    std::optional<double> smallLoadWithFoliage;
    bool clearSmallLoadWithFoliage = false;
    bool hasSource = false;
    // The air temperature; none leaves the box as it is.
    std::optional<double> temperature;
};

// The settings of a stored row: the set name falls back to the master set,
// the model identifier to "1A", every Null spotting column to its default.
// Raises naming the column when a column the page needs holds no value or a
// list position out of range.
StoredEnvironment ReadEnvironmentRow(const QSqlRecord& row);

// The row's values, in the order they are written.
settings::RowValues EnvironmentRowValues(const EnvironmentSettings& settings);

}  // namespace kv
