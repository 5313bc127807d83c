#pragma once
// What the start dialog asks of the program: the project files to create or
// open, and the end of the program. The start-up services give it.
#include <QString>
#include <optional>

namespace kv {

class StartDialogServices {
public:
    virtual ~StartDialogServices() = default;

    // The current project file is the one the next NewProjectFile or
    // OpenProjectFile works on; the choosers make the chosen path the
    // current one and return it (none when cancelled).
    virtual void SetCurrentProjectFile(const QString& path) = 0;
    virtual std::optional<QString> ChooseNewFileName() = 0;
    virtual std::optional<QString> ChooseFileToOpen() = 0;
    virtual bool ConfirmReplaceFile(const QString& path) = 0;  // true: go ahead
    virtual bool NewProjectFile() = 0;   // false: nothing was created
    virtual bool OpenProjectFile() = 0;  // false: nothing was opened

    // Ends the program.
    virtual void Quit() = 0;
};

}  // namespace kv
