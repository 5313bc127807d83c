#pragma once
// The fuel model set the main window shows: loaded again after the user's
// sets were changed by the fuel model program.
#include <memory>

#include <QString>

namespace kv {

class frmKV2;
class FuelModels;

// Loads the set named by the main window's set list (the stored default when
// the list names none): the set list is refilled and the fuel model list
// shows the set. A set that cannot be read is reported in a message box and
// leaves the window and the collection in use as they were.
void ReloadFuelModelSets(frmKV2& window);

// After the fuel model program has ended: the set names listed anew, and
// the set at the position chosen before loaded (the first set when the list
// has become shorter).
void ReloadFuelModelSetsAfterTheirProgram(frmKV2& window);

// A project just created or opened: its set (the stored default until the
// project's environment names its own); when neither exists, the first
// listed set, as a click on it would load it.
void LoadProjectFuelModelSet(frmKV2& window, const QString& setName = QString());

// Loads the named set (the stored default when the name is empty), refills
// the set list and shows the set in the fuel model list.
void LoadNamedSet(frmKV2& window, const QString& setName);

// The program-wide collection of the set last loaded here; none before.
std::shared_ptr<FuelModels> CurrentFuelModels();

}  // namespace kv
