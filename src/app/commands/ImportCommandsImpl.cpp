#include "app/commands/ImportCommandsImpl.h"

#include "import/ui/ImportCommands.h"

namespace kv {

void ImportCommandsImpl::ImportTreeList() { ImportTreeListFromMainWindow(window_); }
void ImportCommandsImpl::ScenarioChosen() { ScenarioChosenInMainWindow(window_); }
void ImportCommandsImpl::OpenScenarioManager() { OpenScenarioManagerFromMainWindow(window_); }
bool ImportCommandsImpl::TreeClassTableHasRows() { return ProjectHasTreeClasses(window_); }

}  // namespace kv
