/*
 * Keeps one program-wide fire run state, created on first use.
 */
#include "fire_run/FireRunState.h"

namespace kv {

FireRunState& LastFireRun() {
    static FireRunState state;
    return state;
}

}  // namespace kv
