#pragma once

#include <string>

#include "content/hud/LevelHud.h"

class OneTimeOffersManage;

namespace engine {
class GameObject;
}

namespace content {

// The first screen of a special car's level, over the level's HUD: the gift box that opens, then
// the offer card with the take button (a video) and, after a few seconds, the refuse button.
// Button names for scripts: "GetOfferButton" takes the car, "LoseItButton" refuses it.
class OfferScreen {
  public:
    // The special car of a reward level scene: "RewardLevel3" gives 3; 0 for any other name.
    static int CarOfScene(const std::string& scene);
    // Over a level's HUD; the HUD's top bar waits, hidden, for the restoration. The offered car,
    // model `carModel`, stands restored on the stand meanwhile.
    static OneTimeOffersManage* Build(const LevelHud::Parts& hud, int carID, int carModel);

  private:
    static void GiftPanel(OneTimeOffersManage* offer, engine::GameObject* root);
    static void OfferPanel(OneTimeOffersManage* offer, engine::GameObject* root);
};

}  // namespace content
