#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

class StageKit;
struct LevelEntry;

// Walks a level's stages in order with a kit: each stage's camera pose, its mechanic from the
// factory, and a check that no field was left unread. Checking, it only reads and tests.
class StageSequence {
  public:
    struct Result {
        std::vector<engine::GameObject*> stages;
        std::vector<engine::Transform*> camPos;  // null where the stage keeps the camera
        std::vector<bool> bar;
    };

    // `root` holds the stage objects (null while checking); `where` names the level in messages.
    static Result Run(StageKit& kit, const LevelEntry& level, engine::Transform* root,
                      const std::string& where);

    // The whole car from the front quarter, as a level starts and ends.
    static constexpr float kOverviewFrom[3] = {-0.62f, 0.42f, 0.78f};
};

}  // namespace content
