#pragma once
// The one-time set-up of the main window at start-up: the tree-list grid's
// layout, the fire pages' report lists and fixed lists, and the tree class
// lookup database with its list of scenarios.

namespace kv {

class frmKV2;

struct StartupEnvironment;

// Throws for failures before the lookup database is opened; a lookup
// database that cannot be opened, or has no table Sets, is reported in a
// message box and the set-up ends there.
void InitializeMainWindow(frmKV2& mainWindow, bool superUserMode, const StartupEnvironment& env);

}  // namespace kv
