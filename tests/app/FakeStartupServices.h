#pragma once
// Start-up services for tests: each does what the test puts in its member,
// and nothing (or "no") when the test put nothing there.
#include <functional>
#include <optional>

#include "app/StartupEnvironment.h"

namespace kv::test {

class FakeStartupServices : public StartupServices {
public:
    // Tests assign lambdas to these members, usually capturing the fixture, so each call can be
    // counted or its argument recorded.
    std::function<frmKV2*()> loadMainWindow;
    std::function<void(bool)> setSuperUserMode, setOpenedFromCommandLine;
    std::function<void(int16_t)> setCrownCalcState, setFireCalcState;
    std::function<void(const QString&)> setCurrentProjectFile;
    std::function<std::optional<QString>()> chooseNewFileName, chooseFileToOpen;
    std::function<bool(const QString&)> confirmReplaceFile;
    std::function<bool()> newProjectFile, openProjectFile;
    std::function<void()> correctCustomFuelModels, quit;
    std::function<void(const QString&)> writeMissingMasters, writeTreeClassMaster;

    frmKV2* LoadMainWindow() override { return loadMainWindow ? loadMainWindow() : nullptr; }
    void SetSuperUserMode(bool on) override { Call(setSuperUserMode, on); }
    void SetOpenedFromCommandLine(bool on) override { Call(setOpenedFromCommandLine, on); }
    void SetCrownCalcState(int16_t state) override { Call(setCrownCalcState, state); }
    void SetFireCalcState(int16_t state) override { Call(setFireCalcState, state); }
    void SetCurrentProjectFile(const QString& path) override { Call(setCurrentProjectFile, path); }
    std::optional<QString> ChooseNewFileName() override {
        return chooseNewFileName ? chooseNewFileName() : std::nullopt;
    }
    std::optional<QString> ChooseFileToOpen() override {
        return chooseFileToOpen ? chooseFileToOpen() : std::nullopt;
    }
    bool ConfirmReplaceFile(const QString& path) override {
        // An unset member answers true, so a replacement asked about goes ahead unless the test
        // says no.
        return !confirmReplaceFile || confirmReplaceFile(path);
    }
    // Unset members answer false, so creating or opening a project counts as failed.
    bool NewProjectFile() override { return newProjectFile && newProjectFile(); }
    bool OpenProjectFile() override { return openProjectFile && openProjectFile(); }
    void CorrectCustomFuelModels() override { Call(correctCustomFuelModels); }
    void WriteMissingMasters(const QString& folder) override { Call(writeMissingMasters, folder); }
    void WriteTreeClassMaster(const QString& folder) override { Call(writeTreeClassMaster, folder); }
    void Quit() override { Call(quit); }

private:
    // Calling an empty std::function throws std::bad_function_call, so Call skips unset members;
    // arguments are forwarded unchanged.
    template <class F, class... A>
    static void Call(const F& f, A&&... args) {
        if (f) f(std::forward<A>(args)...);
    }
};

}  // namespace kv::test
