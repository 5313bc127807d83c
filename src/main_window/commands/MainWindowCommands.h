#pragma once
// Everything the main window's menus, toolbar and command buttons hand over
// to the rest of the program, one interface per subsystem. The program
// builds them and gives them to the window; every one is required.
#include "main_window/NotesStore.h"
#include "main_window/commands/CrownRunCommands.h"
#include "main_window/commands/FireRunCommands.h"
#include "main_window/commands/ImportCommands.h"
#include "main_window/commands/ProgramCommands.h"
#include "main_window/commands/ProjectCommands.h"
#include "main_window/commands/ReportCommands.h"
#include "main_window/commands/SurfaceFireAssistants.h"

namespace kv {

struct MainWindowCommands {
    ProjectCommands& project;
    CrownRunCommands& crownRun;
    FireRunCommands& fireRun;
    SurfaceFireAssistants& surfaceFire;
    ReportCommands& reports;
    ImportCommands& import;
    ProgramCommands& program;
    // Where the notes editor reads and writes the open project's notes.
    NotesStore& notes;
};

}  // namespace kv
