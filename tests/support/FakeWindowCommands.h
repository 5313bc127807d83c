/*
 * Stands in for the main window's commands in tests: one object implements all eight command
 * interfaces, and Commands() hands it over as each of them. Every command reads a public member
 * that the test fills. A void command calls its std::function member, or does nothing when that
 * member is empty. A command that returns a value calls its function when it is set and otherwise
 * gives a fixed default. The surface fire assistants append a label to assistantsOpened instead,
 * and notes stay in a member.
 */
#pragma once
// Commands for a main window under test: each one does what the test puts in
// its member, and nothing when the test put nothing there. The program's own
// commands are tested through the acceptance suite.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "main_window/commands/MainWindowCommands.h"

namespace kv::test {

class FakeWindowCommands : public ProjectCommands,
                           public CrownRunCommands,
                           public FireRunCommands,
                           public SurfaceFireAssistants,
                           public ReportCommands,
                           public ImportCommands,
                           public ProgramCommands,
                           public NotesStore {
public:
    // Passes this same object once per interface, so every command the window runs lands on the
    // members below.
    MainWindowCommands Commands() { return {*this, *this, *this, *this, *this, *this, *this, *this}; }

    // Project files.
    std::function<std::optional<QString>()> ChooseNewFileNameFake, ChooseFileToOpenFake, ChooseSaveAsFileFake;
    // Left empty, ConfirmReplaceFile and SaveProjectFileAs answer true, while NewProjectFile and
    // OpenProjectFile answer false without any call.
    std::function<bool(const QString&)> ConfirmReplaceFileFake, NewProjectFileFake, OpenProjectFileFake,
        SaveProjectFileAsFake;
    // Left empty, SaveProjectFile answers true.
    std::function<bool()> SaveProjectFileFake;
    // CurrentProjectFile returns this as it stands. No command here changes it, not even a
    // successful open or save, so a test sets it itself.
    QString currentProjectFile;

    // An empty fake gives std::nullopt through Call, so no file is chosen.
    std::optional<QString> ChooseNewFileName() override { return Call(ChooseNewFileNameFake); }
    std::optional<QString> ChooseFileToOpen() override { return Call(ChooseFileToOpenFake); }
    std::optional<QString> ChooseSaveAsFile() override { return Call(ChooseSaveAsFileFake); }
    bool ConfirmReplaceFile(const QString& path) override {
        return ConfirmReplaceFileFake ? ConfirmReplaceFileFake(path) : true;
    }
    // The && form makes an empty fake answer false and never calls it.
    bool NewProjectFile(const QString& path) override { return NewProjectFileFake && NewProjectFileFake(path); }
    bool OpenProjectFile(const QString& path) override { return OpenProjectFileFake && OpenProjectFileFake(path); }
    bool SaveProjectFile() override { return SaveProjectFileFake ? SaveProjectFileFake() : true; }
    bool SaveProjectFileAs(const QString& path) override {
        return SaveProjectFileAsFake ? SaveProjectFileAsFake(path) : true;
    }
    QString CurrentProjectFile() const override { return currentProjectFile; }

    // Crown calculation.
    std::function<bool()> CalculateCrownWeightsFake;
    // Void crown commands go through Run, so empty ones do nothing.
    std::function<void()> CalculateCrownCommandFake, ValidateInventoryFake, ShowChosenPlotFake;
    // Both stay std::nullopt until a test sets them.
    std::optional<CanopyHeightReport> canopyHeights;
    std::optional<PlotProfile> chosenPlotProfile;

    // Defaults to true, unlike LogFireBehaviorRun, which defaults to false.
    bool CalculateCrownWeights() override { return CalculateCrownWeightsFake ? CalculateCrownWeightsFake() : true; }
    void CalculateCrownCommand() override { Run(CalculateCrownCommandFake); }
    void ValidateInventory() override { Run(ValidateInventoryFake); }
    std::optional<CanopyHeightReport> CanopyHeights() const override { return canopyHeights; }
    void ShowChosenPlot() override { Run(ShowChosenPlotFake); }
    std::optional<PlotProfile> ChosenPlotProfile() const override { return chosenPlotProfile; }
    // Returned as it is; SuggestFuelbedDepth below records its call but leaves this value alone.
    double suggestedFuelbedDepth = 0;
    double SuggestedFuelbedDepth() const override { return suggestedFuelbedDepth; }

    // Fire calculation.
    std::function<void()> CalculateFireCommandFake, RerunFireBehaviorFake, UpdateFireSizeForHoursFake,
        ShowRunLogSettingsFake;
    std::function<bool()> LogFireBehaviorRunFake;

    void CalculateFireCommand() override { Run(CalculateFireCommandFake); }
    void RerunFireBehavior() override { Run(RerunFireBehaviorFake); }
    void UpdateFireSizeForHours() override { Run(UpdateFireSizeForHoursFake); }
    void ShowRunLogSettings() override { Run(ShowRunLogSettingsFake); }
    bool LogFireBehaviorRun() override { return LogFireBehaviorRunFake && LogFireBehaviorRunFake(); }

    // Surface fire assistants and the fuel model set; each records what it was asked.
    std::vector<QString> assistantsOpened;
    // Runs through Run like the other void commands and adds nothing to assistantsOpened.
    std::function<void()> LoadChosenFuelModelSetFake;

    void OpenReferenceMoisture(MoistureInputs inputs) override {
        // Spotting records "reference, spotting" and any other value records "reference", so a
        // test tells the two requests apart by their labels.
        assistantsOpened.push_back(inputs == MoistureInputs::Spotting ? "reference, spotting" : "reference");
    }
    void OpenOneHourMoisture(MoistureInputs inputs) override {
        assistantsOpened.push_back(inputs == MoistureInputs::Spotting ? "1-hour, spotting" : "1-hour");
    }
    void OpenLiveMoisture(LiveFuel fuel) override {
        // LiveFuel::Herb records "herb"; every other value records "woody".
        assistantsOpened.push_back(fuel == LiveFuel::Herb ? "herb" : "woody");
    }
    void OpenWindAdjustment() override { assistantsOpened.push_back("wind"); }
    void OpenLoadingSources() override { assistantsOpened.push_back("loading sources"); }
    void OpenCriticalDensityTable(CriticalDensityTarget target) override {
        // Assumptions records "critical density, assumptions"; any other target records "critical
        // density, used".
        assistantsOpened.push_back(target == CriticalDensityTarget::Assumptions ? "critical density, assumptions"
                                                                                : "critical density, used");
    }
    void SuggestFuelbedDepth() override { assistantsOpened.push_back("fuel-bed depth"); }
    void LoadChosenFuelModelSet() override { Run(LoadChosenFuelModelSetFake); }

    // Reports.
    std::function<void()> FuelLoadingInputsFake, FuelLoadingOutputsFake, PrintLoadingSummaryGraphFake,
        PrintBulkDensityGraphFake, FireBehaviorSummaryFake, PrinterSetupFake, ViewTreeSpeciesFake,
        ViewTreeClassesFake, ViewVerticalGraphFake, PrintDetailedOutputFake;

    // Each report command runs its fake when it is set and otherwise does nothing.
    void FuelLoadingInputs() override { Run(FuelLoadingInputsFake); }
    void FuelLoadingOutputs() override { Run(FuelLoadingOutputsFake); }
    void PrintLoadingSummaryGraph() override { Run(PrintLoadingSummaryGraphFake); }
    void PrintBulkDensityGraph() override { Run(PrintBulkDensityGraphFake); }
    void FireBehaviorSummary() override { Run(FireBehaviorSummaryFake); }
    void PrinterSetup() override { Run(PrinterSetupFake); }
    void ViewTreeSpecies() override { Run(ViewTreeSpeciesFake); }
    void ViewTreeClasses() override { Run(ViewTreeClassesFake); }
    void ViewVerticalGraph() override { Run(ViewVerticalGraphFake); }
    void PrintDetailedOutput() override { Run(PrintDetailedOutputFake); }

    // Import and scenarios.
    std::function<void()> ImportTreeListFake, ScenarioChosenFake, OpenScenarioManagerFake;
    // Left empty, TreeClassTableHasRows answers false, as if the table had no rows.
    std::function<bool()> TreeClassTableHasRowsFake;

    void ImportTreeList() override { Run(ImportTreeListFake); }
    void ScenarioChosen() override { Run(ScenarioChosenFake); }
    void OpenScenarioManager() override { Run(OpenScenarioManagerFake); }
    bool TreeClassTableHasRows() override { return TreeClassTableHasRowsFake && TreeClassTableHasRowsFake(); }

    // The program's own commands.
    std::function<void()> ShowPreferencesFake, ManageFuelModelsFake, OpenHelpFake, OpenSupportPageFake;

    void ShowPreferences() override { Run(ShowPreferencesFake); }
    void ManageFuelModels() override { Run(ManageFuelModelsFake); }
    void OpenHelp() override { Run(OpenHelpFake); }
    void OpenSupportPage() override { Run(OpenSupportPageFake); }

    // Notes, kept here.
    std::optional<QString> notes;
    // Starts empty, so ReadNotes gives std::nullopt until WriteNotes or the test puts text here.
    std::optional<QString> ReadNotes() override { return notes; }
    // Stores the text over any earlier notes and always returns std::nullopt.
    std::optional<QString> WriteNotes(const QString& text) override {
        notes = text;
        return std::nullopt;
    }

private:
    // Calls `f` only when it holds a target; calling an empty std::function would throw
    // std::bad_function_call.
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
    // The same guard for the choosers: an empty function gives std::nullopt instead of throwing.
    static std::optional<QString> Call(const std::function<std::optional<QString>()>& f) {
        return f ? f() : std::nullopt;
    }
};

}  // namespace kv::test
