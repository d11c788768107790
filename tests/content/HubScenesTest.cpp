#include <gtest/gtest.h>

#include <string>

#include "content/PlaceholderScenes.h"
#include "content/SceneNameCard.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "support/SaleFixture.h"
#include "trading/AuctionManager.h"

namespace game_testing {
namespace {

class HubScenesTest : public SaleFixture {
  protected:
    static bool ShowsANameCard() {
        engine::World* world = engine::World::current();
        return world && !world->FindObjectsOfType<content::SceneNameCard>().empty();
    }
};

// Every place the hubs, the sale and the garages send the player is a scene of its own.
TEST_F(HubScenesTest, EveryRoutedSceneIsBuilt) {
    StartRun();
    for (const char* name : {"PurchaseScene", "LicensePlateTest", "Auction", "PlateAuction", "garage",
                             "New_Modified", "Marketplace", "FreeDriveCarMain", "FreeDriveV2"}) {
        harness.Load(name);
        harness.Step(2);
        EXPECT_EQ(Scene(), name);
        EXPECT_FALSE(ShowsANameCard()) << name;
    }
    for (const std::string& level : content::PlaceholderScenes::LevelNames())
        EXPECT_TRUE(engine::SceneManager::Has(level)) << level;
}

// The car on the sale's turning stand is all there to see, and none of it is a collider the
// physics would have to follow round.
TEST_F(HubScenesTest, TheSaleShowsItsCarWithoutColliders) {
    StartRun();
    harness.Load("Auction");
    harness.Step(2);
    auto* sale = engine::World::current()->FindObjectOfType<AuctionManager>();
    ASSERT_TRUE(sale && sale->cars);
    EXPECT_FALSE(sale->cars->GetComponentsInChildren<engine::MeshRenderer>().empty()) << "a car is shown";
    for (engine::Collider* collider : sale->cars->GetComponentsInChildren<engine::Collider>(true))
        EXPECT_FALSE(collider->isActiveAndEnabled()) << collider->gameObject()->name;
}

TEST_F(HubScenesTest, ASceneNobodyBuiltLeavesTheOneLogLineAndThePlayerWhereTheyWere) {
    StartRun();
    harness.Load("Marketplace");
    harness.Step(2);
    EXPECT_FALSE(engine::SceneManager::LoadScene("Showroom"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "Marketplace");
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
    EXPECT_EQ(engine::Log::Count("Scene 'Showroom' does not exist"), 1);
}

}  // namespace
}  // namespace game_testing
