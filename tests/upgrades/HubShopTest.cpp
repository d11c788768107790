/*
 * Opens the tool shop inside the real purchase scene and checks that shop and hub share one purse.
 * OpenHub sets the player's money before the run starts, loads the scene, picks up both managers
 * from their static instances and opens the panel. The tests then tap a card and compare the saved
 * money, the hub's Credi and its text.
 */
#include <gtest/gtest.h>

#include "content/purchase/PurchaseScene.h"
#include "content/shop/ToolShopPanel.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "trading/PurchaseManager.h"
#include "trading/offerGiftController.h"
#include "upgrades/PhysicsShopManager.h"
#include "upgrades/PhysicsUI.h"

namespace game_testing {
namespace {

// The tool shop as the purchase hub builds it in: it spends from and credits the hub's Credi.
class HubShopTest : public SaleFixture {
  protected:
    void OpenHub(uint64_t money) {
        Data().money = money;
        Data().level = 6;
        StartRun();
        harness.Load(content::PurchaseScene::kName);
        harness.Step(5);
        hub = PurchaseManager::instance;
        shop = PhysicsShopManager::instance;
        // A failed ASSERT leaves this helper, not the test that called it, which then goes on with
        // a null pointer.
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(shop, nullptr);
        TapOn(harness.Find("ShopButton"));
        harness.StepSeconds(content::ToolShopPanel::kOpenTime + 0.1f);
    }
    engine::GameObject* GrindBuy(int level) {
        engine::Transform* card = shop->transform().FindDeep("Tool Grind");
        // The rows are the card's children in level order, so the level serves as the child index.
        return card->GetChild(level)->Find("Buy")->gameObject();
    }

    PurchaseManager* hub = nullptr;
    PhysicsShopManager* shop = nullptr;
};

TEST_F(HubShopTest, TheHubCarriesTheShopAndTheGiftMeter) {
    OpenHub(1000);
    EXPECT_EQ(hub->physicsMan, shop);
    ASSERT_NE(hub->offerGift, nullptr);
    EXPECT_EQ(hub->offerGift->gameData, &Data());
}

TEST_F(HubShopTest, ABuyComesOutOfTheHubsCrediAndItsTextsFollow) {
    OpenHub(1000);
    // Credi is the money above the next wreck's price: 1000 less 850 is 150. The buy for 100 then
    // lowers both sums.
    ASSERT_EQ(hub->Credi, 150u);
    TapOn(GrindBuy(1));
    EXPECT_EQ(Data().money, 900u);
    EXPECT_EQ(hub->Credi, 50u);
    EXPECT_EQ(harness.Find("CrediText")->GetComponent<engine::Text>()->text, "$50");
}

TEST_F(HubShopTest, APlayerShortOfTheNextWreckHasNothingToSpendInTheShop) {
    OpenHub(500);
    EXPECT_EQ(shop->Spendable(), 0u);
    TapOn(GrindBuy(1));
    EXPECT_EQ(Data().money, 500u);
    EXPECT_FALSE(Data().physicsPrice[0].unlocked[1]);
}

}  // namespace
}  // namespace game_testing
