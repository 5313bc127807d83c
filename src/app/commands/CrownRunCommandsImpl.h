#pragma once
// The crown calculation commands of the main window: the run builds and
// computes the analysis area from the tree table and the crown factors, and
// its typed results are shown in the pages here, step by step.
#include <functional>
#include <memory>

#include <QSqlDatabase>
#include <QString>

#include "main_window/commands/CrownRunCommands.h"
#include "window_conventions/DialogPrompts.h"

namespace kv {

class BoundaryUnit;
class BusyPointer;
class TreeSpecies;
class frmKV2;
struct TreeTableReading;

class CrownRunCommandsImpl : public CrownRunCommands {
public:
    // `connection` gives the open project's work copy; the run replaces the
    // program's current analysis area `unit`; `reportsFolder` takes Crown.txt
    // in Super User Mode.
    CrownRunCommandsImpl(frmKV2& window, std::function<QSqlDatabase()> connection,
                         std::unique_ptr<BoundaryUnit>& unit, std::function<TreeSpecies&()> species,
                         QString reportsFolder);

    bool CalculateCrownWeights() override;
    void CalculateCrownCommand() override;
    void ValidateInventory() override;
    std::optional<CanopyHeightReport> CanopyHeights() const override;
    void ShowChosenPlot() override;
    std::optional<PlotProfile> ChosenPlotProfile() const override;
    double SuggestedFuelbedDepth() const override { return suggestedDepth_; }

private:
    // Steps 7 to 21 of a run: the computed area shown, stored and charted.
    void PublishResults(QSqlDatabase db, const BoundaryUnit& unit, const TreeTableReading& reading,
                        BusyPointer& busy);
    void ShowSummary(const BoundaryUnit& unit);
    void ReportRowsLeftOut(const TreeTableReading& reading);
    void ReportFailure(int number, const QString& description, bool hadRows);

    frmKV2& window_;
    std::function<QSqlDatabase()> connection_;
    std::unique_ptr<BoundaryUnit>& unit_;
    std::function<TreeSpecies&()> species_;
    QString reportsFolder_;
    DialogPrompts prompts_;
    bool computed_ = false;        // the current area holds computed results
    double suggestedDepth_ = 0;    // the fuel-bed depth the suggest key offers
};

}  // namespace kv
