#pragma once

class offerGiftController;
struct GameData;
namespace engine {
class Transform;
}

namespace content {

// The hubs' gift meter: a gift box that fills from the bottom, a fifth per sale, with its
// percentage under it. It shows its state and animates this sale's step one frame after the hub
// starts, once the hub has decided whether the meter is withdrawn.
class GiftMeter {
  public:
    static offerGiftController* Build(engine::Transform* spot, GameData* data);
};

}  // namespace content
