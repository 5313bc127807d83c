#pragma once
// The Calculate and Validate commands: the project's tree table and the crown
// factors page become a fresh analysis area; Calculate computes it and shows,
// stores and charts every result, Validate only checks it.
#include <cstdint>
#include <functional>
#include <memory>

#include <QSqlDatabase>
#include <QString>

class QChartView;

namespace kv {

class BoundaryUnit;
class ComputationPrompts;
class TreeSpecies;
class frmKV2;

struct CrownRunContext {
    std::function<QSqlDatabase()> connection;  // the work copy of the open project
    std::unique_ptr<BoundaryUnit>* unit = nullptr;  // the program's current analysis area
    std::function<TreeSpecies&()> species;
    ComputationPrompts* prompts = nullptr;
    QString reportsFolder;            // where Crown.txt goes in Super User Mode
    int16_t storedOverrideCBH = 0;    // override canopy base height saved with the project
    bool computed = false;            // the current area holds computed results
    double suggestedDepth = 0;        // the fuel-bed depth the suggest key offers
    // The large graph window's chart and how to show that window modally;
    // while none is set, only the main window's chart is drawn.
    std::function<QChartView*()> separateGraph;
    std::function<void()> showSeparateGraph;
};

// True once the results are stored in the work copy; false when the run ended
// earlier (fire-only mode, empty tree table, a failure before the store).
bool CalculateCrownWeights(frmKV2& window, CrownRunContext& run);

// -1 when the tree list passes the checks ("Inventory OK"), 0 otherwise.
int16_t ValidateInventory(frmKV2& window, CrownRunContext& run);

}  // namespace kv
