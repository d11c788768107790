/*
 * Checks the region map opened from the hub: which car a region button picks, when the map button
 * exists, how far the path is filled, and what a jump does to the hub. Apart from the direct
 * CarOfRegion table, the tests set up a player, open the hub, act by taps and swipes, and step the
 * harness so that animations and the reopening can run.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "purchase/PurchaseFixture.h"
#include "trading/MapPanel.h"

namespace game_testing {
namespace {

class MapPanelTest : public PurchaseFixture {};

// A region button selects the region's first car, or the player's own car when it lies inside
// the region after the first.
TEST(MapRegions, ARegionButtonSelectsItsFirstCarOrThePlayersCar) {
    // Region 1 holds cars 10 to 24: level 24 gives 24, while 25 lies outside and falls back to 10.
    // Regions 8 and -1 do not exist and give -1.
    struct Case {
        int region, level, car;
    } cases[] = {{0, 0, 0},     {0, 5, 5},     {0, 10, 0},    {1, 5, 10},    {1, 10, 10}, {1, 11, 11},
                 {1, 24, 24},   {1, 25, 10},   {2, 30, 30},   {3, 59, 59},   {4, 60, 60}, {5, 109, 109},
                 {6, 149, 149}, {7, 150, 150}, {7, 151, 151}, {7, 199, 199}, {8, 30, -1}, {-1, 30, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(MapPanel::CarOfRegion(c.region, c.level), c.car)
            << "region " << c.region << " level " << c.level;
}

TEST_F(MapPanelTest, TheMapButtonExistsOnlyInThePositionedLayout) {
    Player(12, 12, 5000);
    OpenHub(0);
    EXPECT_EQ(harness.Find("MapButton"), nullptr);
    OpenHub(1);
    EXPECT_NE(harness.Find("MapButton"), nullptr);
}

TEST_F(MapPanelTest, JumpingToARegionReopensTheHubThere) {
    Player(30, 30, 5000);  // third region (cars 25–39)
    PurchaseManager* hub = OpenHub(1);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->minimumCameraBorder, 25);
    EXPECT_EQ(hub->maximumCameraBorder, 39);
    TapOn(harness.Find("MapButton"));
    harness.Step(200);  // the path animation
    MapPanel* map = MapPanel::instance;
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->changeCarReady);
    EXPECT_EQ(map->countLimit, 2);
    EXPECT_FLOAT_EQ(map->path[0]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(map->path[1]->fillAmount(), 1);
    // Car 30 is 5 cars into a region of 15, so a third of its path is filled; earlier paths are
    // full and later ones empty.
    EXPECT_NEAR(map->path[2]->fillAmount(), (30.0f - 25) / 15, 1e-5f);
    EXPECT_FLOAT_EQ(map->path[3]->fillAmount(), 0);
    EXPECT_FALSE(map->levelButtons[3]->interactable);  // not reached yet
    EXPECT_TRUE(map->levelButtons[1]->interactable);

    TapOn(harness.Find("Region 2"));
    // "Region 2" has index 1. The player's car 30 is not in it, so its first car, 10, is chosen.
    EXPECT_EQ(Data().currentCarID, 10);
    harness.Step(3);
    // The hub has been reopened, so the manager is fetched again instead of using the earlier
    // pointer; its slot is read only once isStart is set.
    hub = PurchaseManager::instance;
    ASSERT_NE(hub, nullptr);
    harness.StepUntil([hub] { return hub->isStart; }, 20);
    EXPECT_EQ(hub->currentSlotIndex, 10);
    EXPECT_EQ(hub->minimumCameraBorder, 10);
    EXPECT_EQ(hub->maximumCameraBorder, 24);
    EXPECT_TRUE(harness.Find("Environment Farm") != nullptr);
}

TEST_F(MapPanelTest, SelectionNeverLeavesTheRegion) {
    Player(30, 24, 5000);  // the last car of the second region
    PurchaseManager* hub = OpenHub(1);
    ASSERT_NE(hub, nullptr);
    // Swiping left asks for the next car, 25, which is across the border, so the selection stays.
    // The swipe back to 23 shows that swipes do work here.
    Swipe({540, 1150}, {200, 1150});
    harness.StepSeconds(0.6f);
    EXPECT_EQ(hub->currentSlotIndex, 24);
    Swipe({200, 1150}, {540, 1150});
    EXPECT_EQ(hub->currentSlotIndex, 23);
    // While the map is open, swipes wait.
    TapOn(harness.Find("MapButton"));
    harness.StepSeconds(0.6f);
    // The same direction moved the selection from 24 to 23 before, so an accepted swipe would show
    // as 22.
    Swipe({540, 1150}, {900, 1150});
    EXPECT_EQ(hub->currentSlotIndex, 23);
}

}  // namespace
}  // namespace game_testing
