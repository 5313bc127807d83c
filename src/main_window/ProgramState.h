#pragma once
// Program-wide modes, paths and run-log state that the main window reads and
// the start-up, project and fire-run code write.
#include <cstdint>

#include <QString>

namespace kv {

struct ProgramState {
    bool FireOnlyMode = false;
    bool SuperUserMode = false;
    bool OpenedFromCommandLine = false;
    // The override canopy base height kept with a tree-list project (ft, 0:
    // none); a crown calculation brings it back into the override list.
    int16_t StoredOverrideCBH = 0;

    // Fire behaviour run log.
    bool FireRunLogOpen = false;
    QString RunLogFile = QStringLiteral("Logging Off");
    QString RunIdPrefix = QStringLiteral("RUN");
    int NextRunNumber = 0;
};

// The one instance for the running program.
ProgramState& Program();

}  // namespace kv
