#pragma once

#include "upgrades/ShopBalance.h"

class AudioManager;
class PhysicsShopManager;
class SettingsManager;
struct GameData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The tool shop of a hub: the button that opens it (with the new-upgrade badge), the sheet with
// the eight tool cards, the lock covers over the tools still in reward boxes, the money video and
// the info cloud, and the garage, marketplace and special-car buttons.
class ToolShopPanel {
  public:
    struct Places {
        engine::Transform* panelLayer = nullptr;   // full screen, above the hub's widgets
        engine::Transform* shopButton = nullptr;   // where the opening button goes
        engine::Transform* sideButtons = nullptr;  // garage, marketplace, special car, top-down
        engine::GameObject* buyButton = nullptr;
        engine::GameObject* buttonArea = nullptr;
        engine::GameObject* settingCanvas = nullptr;
        SettingsManager* settings = nullptr;
        AudioManager* audio = nullptr;
        GameData* data = nullptr;
        ShopBalance balance;
    };

    static constexpr float kOpenTime = 0.4f;
    static constexpr float kCloseTime = 0.3f;

    static PhysicsShopManager* Build(const Places& places);

  private:
    static void Sheet(engine::Transform* sheet, PhysicsShopManager* shop, GameData* data);
    static void Covers(engine::Transform* grid, PhysicsShopManager* shop);
    static void MoneyVideo(engine::Transform* sheet, PhysicsShopManager* shop, GameData* data);
    static void InfoCloud(engine::Transform* sheet, PhysicsShopManager* shop);
    static void OpenButton(engine::Transform* spot, PhysicsShopManager* shop);
    static void SideButtons(engine::Transform* column, PhysicsShopManager* shop);
    static void Animate(PhysicsShopManager* shop, engine::GameObject* panel, engine::Transform* sheet);
};

}  // namespace content
