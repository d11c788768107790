#pragma once

#include <functional>

class AudioManager;
class PurchaseManager;
class SettingsManager;
struct GameData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The purchase hub's attachment points for the screens that other content builds into it (the
// tool shop and the gift meter). Every pointer is set before a hook runs.
struct PurchaseSceneParts {
    engine::Transform* canvas = nullptr;     // the hub's screen canvas
    engine::Transform* shopLayer = nullptr;  // full screen, above the hub widgets, below the map and the fade
    engine::Transform* upgradeArea = nullptr;  // bottom left, above the buy button: the shop button
    engine::Transform* sideButtons = nullptr;  // left column: garage, marketplace and special-car buttons
    engine::Transform* giftBox = nullptr;      // top right under the money bar: the gift meter
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* buttonArea = nullptr;  // the buy controls
    engine::GameObject* settingCanvas = nullptr;
    SettingsManager* settingsManager = nullptr;
    PurchaseManager* purchaseManager = nullptr;
    AudioManager* audioManager = nullptr;
    GameData* gameData = nullptr;
};

// Set from a content Register(); the purchase scene calls them while it is built, after its own
// widgets exist and before the first frame.
class PurchaseSceneHooks {
  public:
    static inline std::function<void(PurchaseSceneParts&)> toolShop;  // sets purchaseManager->physicsMan
    static inline std::function<void(PurchaseSceneParts&)> giftBox;   // sets purchaseManager->offerGift
};

}  // namespace content
