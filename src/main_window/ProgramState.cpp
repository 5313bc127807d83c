#include "main_window/ProgramState.h"

namespace kv {

// One ProgramState, built on the first call and then shared.
ProgramState& Program() {
    static ProgramState state;
    return state;
}

}  // namespace kv
