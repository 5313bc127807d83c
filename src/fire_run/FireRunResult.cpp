/*
 * Gives each fire type its display text and sorts the seven types into surface, passive crown and
 * active crown fire groups, each type falling in exactly one group.
 */
#include "fire_run/FireRunResult.h"

namespace kv {

const char* FireTypeText(FireType type) {
    switch (type) {
        case FireType::Surface: return "Surface Fire";
        case FireType::SurfaceUnrealistic: return "Surface Fire (Note: Env. Conditions Appear Unrealistic)";
        // The unrealistic passive type counts as passive crown fire, not surface, even though its
        // text flags the conditions.
        case FireType::PassiveUnrealistic:
            return "Passive Crown Fire (Note: Env. Conditions Appear Unrealistic)";
        case FireType::SurfaceConditional: return "Surface Fire, but conditional";
        case FireType::Passive: return "Passive Crown Fire";
        case FireType::ActiveWindDriven: return "Active Crown Fire, Wind Driven";
        case FireType::ActivePlumeDominated: return "Active Crown Fire, Plume-dominated";
    }
    // Empty text comes only from a value outside the enumeration.
    return "";
}

bool IsSurfaceFire(FireType type) {
    // A conditional surface fire still counts as a surface fire here.
    return type == FireType::Surface || type == FireType::SurfaceUnrealistic ||
           type == FireType::SurfaceConditional;
}

bool IsPassiveCrownFire(FireType type) {
    return type == FireType::Passive || type == FireType::PassiveUnrealistic;
}

bool IsActiveCrownFire(FireType type) {
    return type == FireType::ActiveWindDriven || type == FireType::ActivePlumeDominated;
}

}  // namespace kv
