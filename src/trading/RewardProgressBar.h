#pragma once

#include <vector>

#include "platform/Component.h"

struct GameData;
namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The five-step bar of the restoration levels: the levels of a cycle done so far are lit, the
// current one is highlighted, and the fifth step is the gift that the cycle ends with.
class RewardProgressBar : public engine::Component {
  public:
    static constexpr int kSteps = 5;
    static constexpr int kGiftStep = 4;
    static constexpr float kGiftAngle = 8;
    static constexpr float kGiftScale = 1.3f;

    engine::Transform* bar = nullptr;  // the steps, each with "Off", "On" and "Select"

    int currentID = 0;
    std::vector<engine::GameObject*> off, on, select;
    GameData* gameData = nullptr;

    void Start() override;

    void SelectItem();
    void AllItemClose();

  private:
    engine::Routine SelectReflect();
    engine::Routine SelectGift();
};
