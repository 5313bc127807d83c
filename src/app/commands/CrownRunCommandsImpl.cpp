#include "app/commands/CrownRunCommandsImpl.h"

#include "app/services/StatusLine.h"
#include "crown_run/ui/CrownRun.h"
#include "crown_run/ui/CrownRunCommands.h"

namespace kv {

CrownRunCommandsImpl::CrownRunCommandsImpl(frmKV2& window, std::function<QSqlDatabase()> connection)
    : window_(window), run_(ConnectCrownRunDisplays(window, std::move(connection))) {}

bool CrownRunCommandsImpl::CalculateCrownWeights() { return kv::CalculateCrownWeights(window_, run_); }

void CrownRunCommandsImpl::CalculateCrownCommand() {
    ShowStatus(status::Information, "Computing Kavarin");
    kv::CalculateCrownWeights(window_, run_);
}

void CrownRunCommandsImpl::ValidateInventory() { kv::ValidateInventory(window_, run_); }

std::optional<CanopyHeightReport> CrownRunCommandsImpl::CanopyHeights() const { return CanopyHeightsOf(run_); }

}  // namespace kv
