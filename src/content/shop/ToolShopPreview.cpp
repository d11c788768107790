/*
 * Fills the run's shared record with sample values, then switches the preferences to memory, saves
 * the record there and builds the purchase hub on top of it. The component added last starts a
 * coroutine that reaches the shop through its scene singleton after a short wait.
 */
#include "content/shop/ToolShopPreview.h"

#include "content/GameAssets.h"
#include "content/purchase/PurchaseScene.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "upgrades/PhysicsShopManager.h"

namespace content {

void ToolShopPreview::Register() {
    engine::SceneManager::Register(kName, Build);
}

void ToolShopPreview::Build() {
    GameData& data = GameAssets::Data();
    data.money = 2450;
    data.level = 12;
    data.currentCarID = 12;
    // Slots 0 to 11 count as bought, so on a fresh record slot 12, the current car, is still
    // unsold.
    for (int car = 0; car < 12; ++car) data.carSoldInfo[car] = true;
    data.gamePhysics.unlockPhysicCount = 2;
    data.physicsPrice[0].unlocked = {true, true, true};
    data.physicLevels.grindLevel = 2;
    data.physicsPrice[1].unlocked = {true, true, false};
    data.physicLevels.paintLevel = 1;
    data.physicsPrice[2].unlocked = {true, true, false};
    data.upgradeMoney = data.physicsPrice[0].rewardValue + data.physicsPrice[1].currentValue;
    // A sample player, kept in memory only: looking at the shop must not touch the stored record.
    engine::PlayerPrefs::OpenInMemory();
    // Save refuses a record that SaveRecordCheck faults, so changed sample values must still pass
    // that check to be stored.
    DataManager::Save(data);
    PurchaseScene::Build();
    engine::GameObject::Create("ToolShopPreview")->AddComponent<ToolShopPreview>();
}

void ToolShopPreview::Start() {
    StartCoroutine(OpenShop());
}

engine::Routine ToolShopPreview::OpenShop() {
    co_await engine::Seconds{0.2f};
    if (PhysicsShopManager* shop = SceneSingleton::Require<PhysicsShopManager>("ToolShopPreview::OpenShop"))
        shop->ClosePanel();
}

}  // namespace content
