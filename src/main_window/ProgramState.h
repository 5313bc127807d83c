#pragma once
// Program-wide modes, paths and run-log state that the main window reads and
// the start-up, project and fire-run code write.
#include <QString>

namespace kv {

struct ProgramState {
    bool FireOnlyMode = false;
    bool SuperUserMode = false;
    bool OpenedFromCommandLine = false;

    // Fire behaviour run log.
    bool FireRunLogOpen = false;
    QString RunLogFile = QStringLiteral("Logging Off");
    QString RunIdPrefix = QStringLiteral("RUN");
    int NextRunNumber = 0;
};

// The one instance for the running program.
ProgramState& Program();

}  // namespace kv
