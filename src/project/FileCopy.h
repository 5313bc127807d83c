#pragma once
// Copies that never leave a half-written file behind: the copy is written to
// a temporary file in the target's folder and renamed over the target only
// when it is complete and on disk.
#include <functional>

#include <QString>

namespace kv {

// The points a save passes; tests make a save fail after any of them.
enum class SaveStep {
    SettingsWritten,    // the main window's settings are in the work copy
    ConnectionClosed,   // the work copy is closed and complete on disk
    CopyWritten,        // the temporary copy holds every byte, not yet renamed
    CopyRenamed,        // the copy has replaced the target
    WorkCopyReopened,
};
using SaveStepHook = std::function<void(SaveStep)>;

// Raises FileFailure naming both files when the copy cannot be made; the
// target is then as it was.
void CopyFileAtomically(const QString& source, const QString& target,
                        const SaveStepHook& hook = {});

}  // namespace kv
