#pragma once

#include <cstdint>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Remembers the local pose of a transform and of every ancestor, so that a change anywhere up the
// chain (including a new parent) is seen without a notification from Transform. A link whose
// change stamp stands still is not compared at all.
class PoseTracker {
  public:
    enum class Change { None, Pose, Parents };

    // Compares with the remembered chain and remembers the current one.
    Change Update(const Transform& t);
    void Reset() { chain_.clear(); }
    bool tracking() const { return !chain_.empty(); }

  private:
    struct Link {
        const Transform* transform;
        uint64_t stamp;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> chain_;
};

}  // namespace engine::detail
