/*
 * Plays the drift lot from loading to the way out: the tally and its claims, scoring by stick
 * input, the clock, fuel, fitted parts, car numbers and the ride variant. Open stores the car
 * number and the drive variant before it loads the scene, then finds the run's UI and the car.
 * Tests then either step real frames or write a value such as TimeValue or DriftScore directly to
 * reach a moment quickly. Results are read from the game data, the current scene's name, the log
 * and the recorded analytics.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameAssets.h"
#include "content/drift/DriftScene.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ModifiedData.h"
#include "core/PrefKeys.h"
#include "driving/DriftCarController.h"
#include "driving/DriftManager.h"
#include "driving/DriveManager.h"
#include "driving/FreeDriveUIManager.h"
#include "driving/FreeFollowCam.h"
#include "driving/ModifiedCarRideOstra.h"
#include "driving/ModifiedDriftCar.h"
#include "driving/WheelInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Text.h"
#include "support/LevelFixture.h"
#include "ui/StringSO.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

class DriftSceneTest : public game_testing::LevelFixture {
  protected:
    // DepoValue is static and outlives the scene, so a run that ended here would otherwise still
    // count as ended in the next test.
    ~DriftSceneTest() override { FreeDriveUIManager::DepoValue = false; }

    // The car number and variant must be in place before Load, because the scene builds itself
    // from them. The pointers below are set only if their objects exist, so a test that may open
    // without them has to check first.
    void Open(int car, int driveAB = 1) {
        PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, car);
        ZembloManager::instance->driveAB = driveAB;
        harness.Load(DriftManager::kSceneName);
        harness.Step();
        if (GameObject* object = GameObject::Find("FreeDriveUIManager"))
            ui = object->GetComponent<FreeDriveUIManager>();
        if (GameObject* object = GameObject::FindWithTag("Car"))
            drift = object->GetComponent<DriftCarController>();
    }
    // Ends the run with this tally and steps until the claim buttons show.
    void EndWith(int driftSteps, int combo) {
        // The tally is written before the time runs out, since the end panel is worked out from
        // it. 0.01 s is less than one 1/60 s frame, so the next step ends the run, and the buttons
        // get up to 600 frames to appear.
        drift->DriftScore = driftSteps;
        drift->DriftComboValue = combo;
        ui->TimeValue = 0.01f;
        ASSERT_GT(FramesUntil([this] { return ui->NextButton->activeSelf(); }, 60 * 10), 0);
    }
    // Matches on either the source or the name and returns the first hit, or null when nothing was
    // recorded, so callers assert before reading the amount.
    const engine::AnalyticsRecord* Record(const std::string& source) const {
        for (const auto& record : services.analytics->Records())
            if (record.source == source || record.name == source) return &record;
        return nullptr;
    }

    FreeDriveUIManager* ui = nullptr;
    DriftCarController* drift = nullptr;
};

TEST_F(DriftSceneTest, TheTallyPaysTheScoreAndTheComboOnceAndReturnsToTheGarage) {
    Data().money = 1000;
    Open(2);
    ASSERT_NE(drift, nullptr);
    // 1500 steps show as a score of 500 and a combo of 8 adds 8 x 100, so the plain claim is 500 +
    // 800 = 1300 and the tripled one 3900.
    EndWith(1500, 8);
    EXPECT_TRUE(FreeDriveUIManager::DepoValue);
    EXPECT_EQ(ui->TimeText->text, "--");
    EXPECT_EQ(ui->ScoreText->text, "500");
    EXPECT_EQ(ui->ComboText->text, "8 x 100");
    EXPECT_EQ(ui->DefaultScore, 1300);
    EXPECT_EQ(ui->X3Score, 3900);
    EXPECT_EQ(ui->DefaultScoreText->text, "1300");
    EXPECT_EQ(ui->x3Text->text, "3900");
    ui->DefaultMoney();
    ui->DefaultMoney();  // a second tap before the scene changes
    harness.Step(2);
    // 1000 + 1300 = 2300; paying for the second tap too would give 3600.
    EXPECT_EQ(Data().money, 2300u);
    EXPECT_EQ(Scene(), "garage");
    ASSERT_NE(Record("drive_normal_claim"), nullptr);
    EXPECT_EQ(Record("drive_normal_claim")->amount, 1300);
}

TEST_F(DriftSceneTest, TheTripledClaimNeedsAFinishedVideoAndGoesWhereThePlayerCameFrom) {
    struct Case {
        engine::RewardedResult video;
        int fromMarketplace;
        uint64_t money;
        const char* scene;
    } cases[] = {{engine::RewardedResult::Finished, 0, 3900, "garage"},
                 {engine::RewardedResult::Finished, 1, 3900, "Marketplace"},
                 {engine::RewardedResult::Skipped, 0, 0, DriftManager::kSceneName},
                 {engine::RewardedResult::Failed, 1, 0, DriftManager::kSceneName}};
    for (const Case& c : cases) {
        // Starting from zero makes the balance equal to what this claim paid.
        Data().money = 0;
        PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, c.fromMarketplace);
        services.ads->autoRewardedResult = c.video;
        Open(0);
        EndWith(1500, 8);
        ui->BonusMoney();
        harness.Step(5);
        EXPECT_EQ(Data().money, c.money) << engine::ToString(c.video);
        EXPECT_EQ(Scene(), c.scene) << engine::ToString(c.video);
        // Zero money marks the cases where the video was not finished: nothing is paid and the lot
        // stays loaded.
        if (c.money) {
            ASSERT_NE(Record("drive_claimx3_claim"), nullptr);
            EXPECT_EQ(Record("drive_claimx3_claim")->amount, 3900);
        } else {
            EXPECT_TRUE(ui->p_rideCompletePanel->activeSelf()) << "the end panel stays";
        }
    }
}

TEST_F(DriftSceneTest, FullLockUnderPowerSlidesAndScoresWhileACalmDriveScoresNothing) {
    struct Case {
        engine::Vector2 stick;  // share of the stick's reach: steering, throttle
        bool scores;
    } cases[] = {{{0.75f, 0.7f}, true}, {{0, 0.35f}, false}};
    const engine::Vector2 centre{540, 420};
    for (const Case& c : cases) {
        Open(0);
        // Gives the car half a second in the scene before the first touch.
        harness.StepSeconds(0.5f);
        harness.Press(centre);
        harness.Step();
        // The finger goes down at the centre first and then moves, so the offset is the input:
        // {0.75, 0.7} times 200 is 150 to the side and 140 up, ending at (690, 560).
        harness.MoveTo(centre + c.stick * 200.0f);
        bool driftFlag = false;
        for (int frame = 0; frame < 60 * 15; ++frame) {
            harness.Step();
            // DriftMode can drop again before the loop ends, so it is sampled after each frame and
            // remembered once seen.
            driftFlag = driftFlag || DriftCarController::DriftMode;
        }
        harness.Release();
        EXPECT_EQ(drift->DriftScore > 0, c.scores) << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(driftFlag, c.scores);
    }
}

TEST_F(DriftSceneTest, TheClockCountsDownInWholeSecondsAndTurnsRedUnderTen) {
    Open(0);
    // After one frame about 10.58 is left, which shows as 11 and is still above ten, so the colour
    // has not changed.
    ui->TimeValue = 10.6f;
    harness.Step();
    EXPECT_EQ(ui->TimeText->text, "11");
    EXPECT_NE(ui->TimeText->color, ui->TimeColor);
    // The extra 1/60 is used up by the single step, leaving 2.5 for the display.
    ui->TimeValue = 2.5f + 1.0f / 60;  // a half rounds to even
    harness.Step();
    EXPECT_EQ(ui->TimeText->text, "2");
    EXPECT_EQ(ui->TimeText->color, ui->TimeColor);
    EXPECT_FALSE(FreeDriveUIManager::DepoValue);
}

TEST_F(DriftSceneTest, HoldingTheScreenDrainsFourUnitsOfFuelASecond) {
    Open(0);
    auto* manager = GameObject::Find("DriftManager")->GetComponent<DriftManager>();
    // No fuel ratio is negative, so -1 means the event has not fired yet.
    float shown = -1;
    EventManager::BenzinDepoChanged.Add(manager, [&shown](float ratio) { shown = ratio; });
    manager->HoldStep(0.5f);
    EXPECT_EQ(shown, -1) << "nothing before a full second";
    // The two halves add up to one full second, which takes 4 from a tank of 100 and reports 0.96.
    // The 24 seconds that follow take the remaining 96.
    manager->HoldStep(0.5f);
    EXPECT_FLOAT_EQ(manager->benzinDepo, 96);
    EXPECT_FLOAT_EQ(shown, 0.96f);
    for (int s = 0; s < 24; ++s) manager->HoldStep(1);
    EXPECT_FLOAT_EQ(manager->benzinDepo, 0);
    EXPECT_FLOAT_EQ(shown, 0);
    harness.Step();
    EXPECT_FALSE(FreeDriveUIManager::DepoValue) << "an empty tank ends nothing";
}

TEST_F(DriftSceneTest, TheCarWearsTheVariantsItsRecordHasFitted) {
    Open(1);
    auto* fitted = drift->GetComponent<ModifiedDriftCar>();
    // These choices take effect when PrepareCar reads them, so they are written first. The spoiler
    // number 40 lies beyond the variants on purpose.
    fitted->modifiedData->GetModifiedData(int(type_ModifiedData::exhaust)).currentSelectID = 2;
    fitted->modifiedData->GetModifiedData(int(type_ModifiedData::wheel)).currentSelectID = 3;
    fitted->modifiedData->GetModifiedData(int(type_ModifiedData::spoiler)).currentSelectID = 40;
    fitted->PrepareCar();
    for (int i = 0; i < fitted->ExhaustParent->childCount(); ++i)
        EXPECT_EQ(fitted->ExhaustParent->GetChild(i)->gameObject()->activeSelf(), i == 2);
    for (engine::Transform* wheel : {fitted->flWheel, fitted->frWheel, fitted->rlWheel, fitted->rrWheel}) {
        ASSERT_NE(wheel, nullptr);
        // Makes sure that child 3 exists; with fewer children the loop below would pass without
        // any wheel fitted.
        EXPECT_GT(wheel->childCount(), 3);
        for (int i = 0; i < wheel->childCount(); ++i)
            EXPECT_EQ(wheel->GetChild(i)->gameObject()->activeSelf(), i == 3);
    }
    for (int i = 0; i < fitted->SpoilerParent->childCount(); ++i)
        EXPECT_FALSE(fitted->SpoilerParent->GetChild(i)->gameObject()->activeSelf()) << "no such spoiler";
}

TEST_F(DriftSceneTest, ACarNumberWithoutACarHereIsLoggedAndLeadsBack) {
    struct Case {
        int car, fromMarketplace;
        const char* back;
    } cases[] = {{11, 0, "garage"}, {-1, 0, "garage"}, {1000, 1, "Marketplace"}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, c.fromMarketplace);
        Open(c.car);
        // The way back is another scene change, so it gets two more frames before the scene is
        // read.
        harness.Step(2);
        EXPECT_EQ(Scene(), c.back) << c.car;
        EXPECT_TRUE(engine::Log::Contains(DriftManager::kNoCarLine + std::to_string(c.car))) << c.car;
    }
}

// A marketplace car comes as 6 + its number, with its own stored parts.
TEST_F(DriftSceneTest, AMarketplaceCarIsDrivenInTheLot) {
    PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, 1);
    Open(6 + 1);
    harness.Step(2);
    EXPECT_EQ(Scene(), DriftManager::kSceneName);
    ASSERT_NE(drift, nullptr);
    EXPECT_TRUE(drift->gameObject()->activeInHierarchy());
    // The number in the log line is the stored one, 6 + 1 = 7, not the marketplace number 1.
    EXPECT_FALSE(engine::Log::Contains(DriftManager::kNoCarLine + std::to_string(7)));
}

TEST_F(DriftSceneTest, TheRideVariantDrivesTheCarForTwentyFiveSecondsOnFittedWheels) {
    Open(4, 2);
    ASSERT_EQ(GameObject::Find("FreeDriveUIManager"), nullptr) << "no drift run on a ride";
    auto* ride = GameObject::Find("DriveManager")->GetComponent<DriveManager>();
    // The ride keeps its cars by number, so index 4 is the car asked for in Open.
    GameObject* car = ride->Cars[4];
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeSelf());
    harness.Step();
    auto* wheels = car->GetComponent<ModifiedCarRideOstra>();
    ASSERT_EQ(wheels->wheelColls.size(), 4u);
    // Each collider must lead to a model of the same wheel type that stands at the collider's
    // pose, so a left and right or front and rear mix-up fails here.
    for (engine::WheelCollider* collider : wheels->wheelColls) {
        engine::Transform* model = wheels->ModelOf(collider);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject()->GetComponent<WheelInfo>()->wheelType,
                  collider->GetComponent<WheelInfo>()->wheelType);
        engine::Vector3 at;
        engine::Quaternion turn;
        collider->GetWorldPose(at, turn);
        EXPECT_NEAR(glm::distance(model->position(), at), 0, 1e-3) << "the model sits on its wheel";
    }
    PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, 1);  // the ride goes to the garage anyway
    // Open and the step above have used two frames, so about 24.53 s have passed after this and
    // the ride still runs. The next 0.6 s bring it to about 25.13 s, past the limit of 25.
    harness.StepSeconds(24.5f);
    EXPECT_EQ(Scene(), DriftManager::kSceneName);
    harness.StepSeconds(0.6f);
    EXPECT_EQ(Scene(), "garage");
}

TEST_F(DriftSceneTest, TheDriveVariantPicksTheDriftRunOrTheRide) {
    // The garage never opens the lot under 0; opened anyway, it is the drift run.
    struct Case {
        int driveAB;
        bool drift, ride;
    } cases[] = {{1, true, false}, {2, false, true}, {0, true, false}};
    for (const Case& c : cases) {
        Open(3, c.driveAB);
        // The manager objects show which variant was loaded: exactly one of the two must exist in
        // each case.
        EXPECT_EQ(GameObject::Find("DriftManager") != nullptr, c.drift) << c.driveAB;
        EXPECT_EQ(GameObject::Find("DriveManager") != nullptr, c.ride) << c.driveAB;
    }
}

}  // namespace
