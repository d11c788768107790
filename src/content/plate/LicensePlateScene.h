#pragma once

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AuctionManager;

namespace content {

// The hub of the licence-plate flow, "LicensePlateTest": the car rolls onto the inspection spot,
// the camera flies to its number plate, the player types the plate on the keypad, reads the car
// card and opens the offers over the blurred yard; taking one opens the car's level. Around it:
// the money bar, the tool shop with its side buttons and the gift meter.
class LicensePlateScene {
  public:
    static constexpr const char* kName = "LicensePlateTest";
    static constexpr int kMaximumLevelCount = 200;
    static constexpr float kSlide = 4;  // how far the car rolls along x onto the spot

    static void Register();
    static void Build();

  private:
    static engine::Transform* Camera();
    static engine::GameObject* Cars(int carIndex, const engine::Quaternion& onSpot);
};

}  // namespace content
