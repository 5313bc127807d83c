/*
 * Stores a layer's given values, creating their block on first use.
 */
#include "model/Segment.h"

namespace kv {

void Segment::SetGivenHeld(GivenValue which, double value) {
    if (!given_) given_.emplace();
    (*given_)[which] = value;
}

}  // namespace kv
