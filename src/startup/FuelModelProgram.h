#pragma once
// The outside program that maintains the user's fuel model sets.
#include <QString>

namespace kv {

// The program that maintains the user's fuel model sets: Quorlin3 or
// Quorlin3.exe in the program folder, then on the PATH; empty when none.
QString FindFuelModelProgram();

}  // namespace kv
