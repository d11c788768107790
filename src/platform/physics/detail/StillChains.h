#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Transform;
}

namespace engine::detail {

// Within one sync of the physics world: whether a transform and every one above it stood still
// since the sync before (no change stamp past `since`). The answer for each parent is kept, so
// the parts of one car are not each walked up to the root again.
class StillChains {
  public:
    explicit StillChains(uint64_t since) : since_(since) {}

    bool StillSince(const Transform& t);

  private:
    struct Kept {
        const Transform* transform = nullptr;
        bool still = false;
    };
    uint64_t since_;
    std::array<Kept, 64> kept_{};
};

}  // namespace engine::detail
