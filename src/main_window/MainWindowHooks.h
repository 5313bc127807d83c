#pragma once
// The work that the main window's commands hand over to other parts of the
// program (project files, calculations, reports, dialogs). Whoever builds that
// work installs it here; a command whose work is not installed does nothing.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace kv {

// What the canopy height messages read of the last computed analysis area.
struct CanopyHeightReport {
    struct Plot {
        QString plotNum;
        bool heightsCalculated = false;
        double canopyBulkDensity = 0;  // lb/ft3
    };
    long countPlotHeightsCalculated = 0;
    double criticalBulkDensity = 0;  // lb/ft3
    std::vector<Plot> plots;
};

// Answer of a file dialog: the chosen path, or nothing when cancelled.
using ChosenFile = std::optional<QString>;

struct MainWindowHooks {
    // Project files.
    std::function<void()> CommitGrid;          // the grid's pending edit into the tree table
    std::function<void()> SaveBoundaryUnit;
    std::function<bool()> SaveProjectFile;     // false when the save failed
    // The dialogs only propose a name: the current project file changes only
    // when a project is really created, opened or saved under that name.
    std::function<ChosenFile()> ChooseNewFileName;
    std::function<bool(const QString&)> ConfirmReplaceFile;  // true: go ahead
    std::function<bool(const QString&)> NewProjectFile;
    std::function<ChosenFile()> ChooseFileToOpen;
    std::function<bool(const QString&)> OpenProjectFile;
    std::function<void()> HideUnusedCrownDiaColumn;
    std::function<void()> ResetFuelModelOrder;      // the fuel model list's default order
    std::function<ChosenFile()> ChooseSaveAsFile;
    std::function<bool(const QString&)> SaveProjectFileAs;
    std::function<QString()> CurrentProjectFile;
    std::function<void()> ImportTreeList;

    // Calculations.
    std::function<bool()> CalculateCrownWeights;  // the run itself; false when it stopped
    std::function<void()> CalculateCrownCommand;  // the menu command with its own steps
    std::function<void()> CalculateFireCommand;
    std::function<void()> ValidateInventory;
    std::function<void()> RestoreGridSort;        // re-read the tree list in its sort order
    std::function<int()> TreeRowCount;            // rows of the tree list, -1 when not open
    std::function<std::optional<CanopyHeightReport>()> CanopyHeights;  // none: not computed

    // Reports, dialogs and settings.
    std::function<void()> ReportFuelLoadingInputs;
    std::function<void()> ReportFuelLoadingOutputs;
    std::function<void()> PrintLoadingSummaryGraph;
    std::function<void()> PrintBulkDensityGraph;
    std::function<void()> ReportFireBehaviorSummary;
    std::function<void()> PrinterSetup;
    std::function<void()> ManageFuelModels;
    std::function<void()> ShowPreferences;
    std::function<void()> ViewTreeSpecies;
    std::function<bool()> TreeClassTableHasRows;
    std::function<void()> ViewTreeClasses;
    std::function<void()> ShowRunLogSettings;     // the run-log dialog, modal
    std::function<bool()> LogFireBehaviorRun;     // false: not logged (the log said why)
    std::function<void()> OpenHelp;
    std::function<void()> OpenSupportPage;
    std::function<void()> PrintDetailedOutput;
};

}  // namespace kv
