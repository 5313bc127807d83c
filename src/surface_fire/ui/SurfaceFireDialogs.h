#pragma once
// Connects the main window's buttons that open the surface fuel and fire
// environment dialogs: the surface loading sources, the critical bulk
// density table and the moisture and wind assistants.
#include <functional>

namespace kv {

class frmKV2;

// `runFireBehavior` is the fire behaviour run for the current analysis area;
// the critical bulk density buttons run it once their table has closed.
void InstallSurfaceFireDialogs(frmKV2& window, std::function<void()> runFireBehavior = {});

}  // namespace kv
