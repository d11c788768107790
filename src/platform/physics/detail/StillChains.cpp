/*
 * Answers by recursion towards the root, keeping parents' answers in a small hashed table.
 */
#include "platform/physics/detail/StillChains.h"

#include <functional>

#include "platform/Transform.h"

namespace engine::detail {

bool StillChains::StillSince(const Transform& t) {
    if (t.changeStamp() > since_) return false;
    const Transform* parent = t.parent();
    if (!parent) return true;
    Kept& kept = kept_[std::hash<const Transform*>{}(parent) / alignof(Transform) % kept_.size()];
    // The recursion may fill this same slot for a higher ancestor; the assignment runs after it,
    // so the slot ends up describing this parent.
    if (kept.transform != parent) kept = {parent, StillSince(*parent)};
    return kept.still;
}

}  // namespace engine::detail
