#pragma once
// A project's fire environment on the main window's fire pages: read from
// them for saving, shown on them after loading.
#include <functional>
#include <optional>

#include "project_settings/EnvironmentTransfer.h"

namespace kv {

class frmKV2;

// Raises KavarinError naming the box when a value the project keeps as a
// number is none.
EnvironmentSettings EnvironmentShown(const frmKV2& window);

// How the fuel model set of a project is loaded and its model applied; the
// program's own when empty (tests put their recorders here).
struct FuelModelSetHooks {
    std::function<void(const QString& setName)> loadSet;
    // Told when the stored model is not in the set and the first is applied.
    std::function<void(const QString& modelId)> firstModelApplied;
};

// A stored environment, or a new project's defaults (none), with its fuel
// model set loaded and its fuel model applied.
void ShowEnvironment(frmKV2& window, const std::optional<StoredEnvironment>& stored,
                     const FuelModelSetHooks& hooks = {});

}  // namespace kv
