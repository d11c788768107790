#pragma once

#include <memory>
#include <vector>

#include "mechanics/LaserLevelData.h"
#include "platform/MathTypes.h"
#include "platform/Prefab.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace content {

// The laser stage's tool and its marks: one torch per tool level (a workshop torch, a blue pro
// cutter, a gold plasma head; each faster than the one before), the guide strip and the cut mark.
// A torch stands with its nozzle `normal` away from the seam, in the frame it has when it faces
// along the seam's first segment.
class LaserCutter {
  public:
    static constexpr int kToolLevels = 3;

    struct Parts {
        std::vector<LaserLevelData> levels;
        engine::Prefab guideStrip;
        engine::Prefab cutMark;
        std::shared_ptr<engine::Material> guideMaterial;
    };

    static Parts Build(engine::Transform* stage, const engine::Vector3& at, const engine::Quaternion& facing,
                       const engine::Vector3& normal);

  private:
    static LaserLevelData Torch(engine::Transform* stage, int level, const engine::Vector3& at,
                                const engine::Quaternion& facing, const engine::Vector3& normal);
};

}  // namespace content
