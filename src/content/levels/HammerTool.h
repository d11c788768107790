#pragma once

#include <vector>

#include "mechanics/HammerLevelData.h"

namespace engine {
class Transform;
}

namespace content {

// The hammer stage's tool under its holder, one per tool level: a claw hammer, a fibreglass
// hammer with a heavier head and a short sledge. Each hammer's origin is its striking face; its
// pivot sits at the grip, off to the right along the handle, so the swing shows side-on to the
// camera: raised at rest (kRestAngle about the view axis) and level at the strike.
class HammerTool {
  public:
    static constexpr int kToolLevels = 3;
    static constexpr float kRestAngle = -55;  // degrees about the pivot's z: head up

    static std::vector<HammerLevelData> Build(engine::Transform* holder);

  private:
    static HammerLevelData Model(engine::Transform* holder, int level);
};

}  // namespace content
