#pragma once
// The busy pointer for as long as a command runs, whichever way it ends.
#include <QApplication>

namespace kv {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { Restore(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    // The normal pointer back before a message that waits for the user.
    void Restore() {
        if (on_) QApplication::restoreOverrideCursor();
        on_ = false;
    }

private:
    bool on_ = true;
};

}  // namespace kv
