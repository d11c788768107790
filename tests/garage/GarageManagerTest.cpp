/*
 * Drives the garage scene with taps and drags and checks what it shows, stores and reports. Open
 * writes the won cars, starts a run and loads the scene; the tests then read the GarageManager,
 * PlayerPrefs and the analytics events. Two numberings meet in the assertions: a bay is a place in
 * the row, a car number is an identity, and GarageOrderIDs maps bay to car.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "garage/GarageManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "support/SaleFixture.h"
#include "telemetry/ZembloManager.h"

namespace game_testing {
namespace {

using engine::PlayerPrefs;

constexpr float kMiddleY = 1000;

// The garage as the run opens it, with the cars won in the order given.
class GarageManagerTest : public SaleFixture {
  protected:
    // Both records are reset first, so a second Open in one test inherits no earlier wins. The
    // position in wonInOrder becomes the counter: {4, 1} stores 0 for car 4 and 1 for car 1.
    // driveAB is set between StartRun and the load, so the scene already starts with it.
    GarageManager* Open(const std::vector<int>& wonInOrder, int driveAB = 1) {
        Data().offerCarInfo.assign(6, false);
        Data().offerCarUnlockCounter.assign(6, 0);
        for (size_t place = 0; place < wonInOrder.size(); ++place) {
            Data().offerCarInfo[size_t(wonInOrder[place])] = true;
            Data().offerCarUnlockCounter[size_t(wonInOrder[place])] = int(place);
        }
        StartRun();
        ZembloManager::instance->driveAB = driveAB;
        harness.Load("garage");
        harness.Step(2);
        return GarageManager::instance;
    }
    void Swipe(float fromX, float toX) {
        harness.Drag({fromX, kMiddleY}, {toX, kMiddleY}, 6);
        harness.Step(2);
    }
    static bool Usable(GarageManager* garage) { return garage->UpgradeButton->interactable; }
};

TEST_F(GarageManagerTest, WonCarsStandInTheOrderTheyWereWonAndCoversFillTheOtherBays) {
    struct Case {
        const char* what;
        std::vector<int> won;
        std::array<int, 6> bays;
    };
    // Won cars come first in winning order, then the others by ascending number: winning 4 and
    // then 1 leaves 0, 2, 3 and 5 for bays 2 to 5.
    const std::vector<Case> cases = {
        {"none won", {}, {0, 1, 2, 3, 4, 5}},
        {"4 then 1", {4, 1}, {4, 1, 0, 2, 3, 5}},
        {"all, last first", {5, 4, 3, 2, 1, 0}, {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GarageManager* garage = Open(c.won);
        ASSERT_NE(garage, nullptr);
        EXPECT_EQ(garage->GarageOrderIDs, c.bays);
        // OpenCarCounter is the last won bay, so it is -1 when nothing is won.
        EXPECT_EQ(garage->OpenCarCounter, int(c.won.size()) - 1);
        for (int bay = 0; bay < 6; ++bay) {
            int car = c.bays[size_t(bay)];
            bool won = bay < int(c.won.size());
            EXPECT_EQ(garage->Cars[size_t(car)]->activeSelf(), won) << "bay " << bay;
            EXPECT_EQ(garage->Clouths[size_t(car)]->activeSelf(), !won) << "bay " << bay;
            // Cloths are indexed by car but their positions by bay: with 4 then 1 won, cloth 0
            // must stand at position 2.
            EXPECT_FLOAT_EQ(garage->Clouths[size_t(car)]->transform().position().x,
                            garage->ClouthPositions[size_t(bay)]->position().x);
        }
        EXPECT_EQ(garage->currentCamIndex, 0);
        EXPECT_EQ(Usable(garage), !c.won.empty());
    }
}

// A record whose places repeat or run past the last bay still gives every won car a bay of its own.
TEST_F(GarageManagerTest, PlacesThatRepeatOrRunPastTheBaysStillGiveEachWonCarItsOwnBay) {
    // Cars 3 and 4 share place 0, and the lower number goes first; car 1 has place 9, which only
    // ranks it last among the won. The zeros of cars 0, 2 and 5 do not count, as those are not
    // won.
    Data().offerCarInfo = {false, true, false, true, true, false};
    Data().offerCarUnlockCounter = {0, 9, 0, 0, 0, 0};
    StartRun();
    harness.Load("garage");
    harness.Step(2);
    GarageManager* garage = GarageManager::instance;
    EXPECT_EQ(garage->GarageOrderIDs, (std::array<int, 6>{3, 4, 1, 0, 2, 5}));
}

TEST_F(GarageManagerTest, SwipesStepOneBayWithinTheSixAndShortOnesAreIgnored) {
    GarageManager* garage = Open({2});
    Swipe(300, 700);  // to the right at the first bay
    EXPECT_EQ(garage->currentCamIndex, 0);
    Swipe(700, 550);  // 150 pixels
    EXPECT_EQ(garage->currentCamIndex, 0);
    Swipe(700, 300);
    EXPECT_EQ(garage->currentCamIndex, 1);
    EXPECT_EQ(garage->CurrentCarID, 0);
    EXPECT_FALSE(Usable(garage));
    // Four of these eight reach bay 5 from bay 1; the rest must leave it there.
    for (int i = 0; i < 8; ++i) Swipe(800, 200);
    EXPECT_EQ(garage->currentCamIndex, 5);
    for (int i = 0; i < 5; ++i) Swipe(200, 800);
    EXPECT_EQ(garage->currentCamIndex, 0);
    EXPECT_EQ(garage->CurrentCarID, 2);
    EXPECT_TRUE(Usable(garage));
    // The camera rig follows the bay in view.
    harness.StepSeconds(3);
    EXPECT_NEAR(garage->camPivot->position().x, garage->CamPoses[0]->position().x, 0.05f);
}

TEST_F(GarageManagerTest, TheFirstRideIsFreeAndEveryLaterOneNeedsAFinishedVideo) {
    GarageManager* garage = Open({3, 0});
    Swipe(700, 300);
    TapOn(harness.Find("DriveButton"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "FreeDriveV2");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::driveRewardCounter), 1);
    // Car 0 stands in bay 1, so a bay index stored by mistake would show up here as 1.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo), 0);
    EXPECT_TRUE(services.analytics->Events("drive_button_tapped").empty());

    // The ride counter is not reset between rounds, so both rides ask for a video. The tap is
    // reported even when the video is skipped, hence the two events below.
    for (engine::RewardedResult result :
         {engine::RewardedResult::Skipped, engine::RewardedResult::Finished}) {
        services.ads->autoRewardedResult = result;
        garage = Open({3, 0});
        EXPECT_TRUE(garage->VideoIcon->activeSelf());
        TapOn(harness.Find("DriveButton"));
        harness.Step(4);
        EXPECT_EQ(Scene(), result == engine::RewardedResult::Finished ? "FreeDriveV2" : "garage");
    }
    auto taps = services.analytics->Events("drive_button_tapped");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps.back().params.at(0), (engine::AnalyticsParam{"secret_car_id", int32_t{3}}));
}

TEST_F(GarageManagerTest, WithoutDrivingTheDriveButtonStaysOffAndComingSoonShows) {
    GarageManager* garage = Open({1}, 0);
    EXPECT_TRUE(garage->ComingSoonText->activeSelf());
    EXPECT_FALSE(garage->garageDriveButton->interactable);
    EXPECT_TRUE(Usable(garage));
}

TEST_F(GarageManagerTest, CustomiseHandsTheCarOnAndComingBackShowsTheSameBay) {
    GarageManager* garage = Open({5, 2});
    Swipe(700, 300);
    TapOn(harness.Find("CustomizeButton"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "New_Modified");
    // modifiedcarinfo takes the car number and modifiedcarorder the bay; on return bay 1 is in
    // view again.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarorder), 1);
    TapOn(harness.Find("ExitButton"));
    harness.Step(3);
    ASSERT_EQ(Scene(), "garage");
    garage = GarageManager::instance;
    EXPECT_EQ(garage->currentCamIndex, 1);
    EXPECT_EQ(garage->CurrentCarID, 2);
    TapOn(harness.Find("HomeButton"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "PurchaseScene");
}

}  // namespace
}  // namespace game_testing
