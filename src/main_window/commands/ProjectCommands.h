#pragma once
// The project file commands of the main window: new, open, save and save as
// through the work copy. The dialogs only propose a name: the current project
// file changes only when a project is really created, opened or saved under
// that name.
#include <optional>

#include <QString>

namespace kv {

class ProjectCommands {
public:
    virtual ~ProjectCommands() = default;

    virtual std::optional<QString> ChooseNewFileName() = 0;
    virtual std::optional<QString> ChooseFileToOpen() = 0;
    virtual std::optional<QString> ChooseSaveAsFile() = 0;
    // True: go ahead (the file does not exist, or the user agreed to replace it).
    virtual bool ConfirmReplaceFile(const QString& path) = 0;

    // False when nothing was created or opened; the previous project stays.
    virtual bool NewProjectFile(const QString& path) = 0;
    virtual bool OpenProjectFile(const QString& path) = 0;
    // False when the save failed (it has been reported); the old file stays.
    virtual bool SaveProjectFile() = 0;
    virtual bool SaveProjectFileAs(const QString& path) = 0;

    virtual QString CurrentProjectFile() const = 0;
};

}  // namespace kv
