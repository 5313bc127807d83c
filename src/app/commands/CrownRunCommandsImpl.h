#pragma once
// The crown calculation commands of the main window over the crown run.
#include <functional>

#include <QSqlDatabase>

#include "main_window/commands/CrownRunCommands.h"

namespace kv {

class frmKV2;
struct CrownRunContext;

class CrownRunCommandsImpl : public CrownRunCommands {
public:
    // `connection` gives the open project's work copy.
    CrownRunCommandsImpl(frmKV2& window, std::function<QSqlDatabase()> connection);

    bool CalculateCrownWeights() override;
    void CalculateCrownCommand() override;
    void ValidateInventory() override;
    std::optional<CanopyHeightReport> CanopyHeights() const override;

private:
    frmKV2& window_;
    CrownRunContext& run_;
};

}  // namespace kv
