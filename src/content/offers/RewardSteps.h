#pragma once

class RewardProgressBar;
struct GameData;
namespace engine {
class GameObject;
}

namespace content {

// The five-step row under a restoration level's caption: one step per level of the cycle, the
// gift box at its end.
class RewardSteps {
  public:
    static RewardProgressBar* Build(engine::GameObject* canvas, GameData* data);
};

}  // namespace content
