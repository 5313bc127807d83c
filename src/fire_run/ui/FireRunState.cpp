/*
 * Holds the one FireRunState that fire runs share, created on first use.
 */
#include "fire_run/ui/FireRunState.h"

namespace kv {

FireRunState& LastFireRun() {
    static FireRunState state;
    return state;
}

}  // namespace kv
