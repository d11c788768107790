/*
 * Checks how a drift fills a bar, how full bars build a combo with text, flames, camera shake and
 * haptics, and how the bar drains when the slide ends. The tests call the scoring step directly,
 * so the number of steps is exact and no real slide is needed. The last tests cover the speed and
 * heading condition, braking when time is up, and righting a tilted car. The harness is a member,
 * so its world exists before the constructor's body creates objects in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/CameraShake.h"
#include "driving/DriftCarController.h"
#include "driving/FreeDriveUIManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/RecordingHaptics.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/physics/ArcadeCar.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// A drift car with its widgets and flames, scored step by step by hand.
class DriftCarControllerTest : public ::testing::Test {
  protected:
    DriftCarControllerTest() {
        haptics = Services::InstallRecording().haptics;
        GameObject* root = GameObject::Create("Car");
        root->AddComponent<Rigidbody>()->isKinematic = true;
        arcade = root->AddComponent<ArcadeCar>();
        car = root->AddComponent<DriftCarController>();
        car->DriftBar = GameObject::Create("Bar")->AddComponent<Image>();
        car->ComboText = GameObject::Create("Combo")->AddComponent<Text>();
        car->DriftScoreText = GameObject::Create("Score")->AddComponent<Text>();
        car->RimTransform = &GameObject::Create("Rim")->transform();
        shake = GameObject::Create("Camera")->AddComponent<CameraShake>();
        car->CameraShake = shake;
        for (auto& flame : car->FireEffect) flame = GameObject::Create("Flame");
        // Runs one frame once all references are wired, before any test calls a step by hand.
        h.Step();
    }
    ~DriftCarControllerTest() override {
        // Both the flag and the installed services are global and would otherwise reach the next
        // test.
        FreeDriveUIManager::DepoValue = false;
        Services::Reset();
    }

    void Drift(int steps) {
        // The first argument says the car slides, the second that it goes forward fast. Both true
        // fills the bar, a false first one drains it whatever the second says, and true with false
        // leaves it alone.
        for (int i = 0; i < steps; ++i) car->DriftStep(true, true);
    }
    void Coast(int steps) {
        for (int i = 0; i < steps; ++i) car->DriftStep(false, true);
    }
    // The first and fourth flames answer for the set, and both must be lit.
    bool Fire() const { return car->FireEffect[0]->activeSelf() && car->FireEffect[3]->activeSelf(); }

    Harness h;
    std::shared_ptr<RecordingHaptics> haptics;
    ArcadeCar* arcade = nullptr;
    DriftCarController* car = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(DriftCarControllerTest, TheBarFillsOnTheTwoHundredAndFirstStepAndTheFirstFillDoubles) {
    // A step adds 0.005, yet the bar is still short of full after 200 steps and fills on the next.
    // The text shows a third of the step count without its fraction: 200 / 3 gives 66.
    Drift(200);
    EXPECT_LT(car->fill(), 1);
    EXPECT_EQ(car->DriftBarScore, 0);
    EXPECT_EQ(car->DriftScoreText->text, "66");
    Drift(1);
    EXPECT_EQ(car->fill(), 0) << "a full bar starts again";
    EXPECT_EQ(car->DriftBarScore, 2);
    EXPECT_EQ(car->DriftComboValue, 2);
    EXPECT_EQ(car->ComboText->text, "X2");
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.1f);
    EXPECT_EQ(haptics->PulseCount(HapticPulse::RigidImpact), 1);
    EXPECT_FALSE(Fire()) << "no fire on the first full bar";
}

TEST_F(DriftCarControllerTest, AStreakOfFifteenHundredStepsScoresSevenBarsAndFireFromTheSecond) {
    // Two full bars take 2 * 201 = 402 steps. The first counts 2 and the second 1, hence X3.
    Drift(402);
    EXPECT_EQ(car->ComboText->text, "X3");
    EXPECT_TRUE(Fire());
    Drift(1500 - 402);
    EXPECT_EQ(car->DriftScore, 1500);
    EXPECT_EQ(car->DriftScoreText->text, "500");
    // 1500 / 201 gives seven full bars and a remainder, so the score is 2 + 6 = 8.
    EXPECT_EQ(car->DriftBarScore, 8);
    EXPECT_EQ(car->DriftComboValue, 8) << "2 for the first bar, then 1 each";
    EXPECT_EQ(car->ComboText->text, "X8");
}

TEST_F(DriftCarControllerTest, DrainingToExactlyZeroEndsTheStreakAndPutsOutTheFire) {
    Drift(402 + 10);  // fire burning, the bar at 0.05
    // A draining step takes 0.008. Six take 0.048 of the 0.05 and leave a little, and the seventh
    // would go below zero but stops at it.
    Coast(6);
    EXPECT_TRUE(Fire()) << "the bar still holds a little";
    EXPECT_EQ(car->DriftBarScore, 3);
    Coast(1);
    EXPECT_EQ(car->fill(), 0);
    EXPECT_EQ(car->DriftBarScore, 0);
    EXPECT_FALSE(Fire());
    Drift(201);
    EXPECT_EQ(car->ComboText->text, "X2") << "a new streak doubles again";
    // The combo value keeps the 3 of the ended streak and adds 2, whereas the bar score restarted
    // at 0, which is why the text reads X2.
    EXPECT_EQ(car->DriftComboValue, 3 + 2);
}

TEST_F(DriftCarControllerTest, ABarOneStepShortOfFullDrainsInOneHundredTwentyFiveSteps) {
    Drift(200);
    // At 0.008 a step a nearly full bar needs 1 / 0.008 = 125 steps.
    for (int i = 0; i < 124; ++i) car->DriftStep(false, false);
    EXPECT_GT(car->fill(), 0);
    EXPECT_EQ(car->DriftBarScore, 0);
    car->DriftStep(false, false);
    EXPECT_EQ(car->fill(), 0);
}

TEST_F(DriftCarControllerTest, SlidingSlowlyOrBackwardsNeitherScoresNorDrains) {
    Drift(50);
    const float fill = car->fill();
    for (int i = 0; i < 30; ++i) car->DriftStep(true, false);
    EXPECT_EQ(car->fill(), fill);
    EXPECT_EQ(car->DriftScore, 50);
}

TEST_F(DriftCarControllerTest, ForwardFastNeedsSpeedAboveTheHelpSpeedAndAForwardHeading) {
    // The limit is set to 20 km/h. 10 m/s is 36 km/h and passes, {4, 0, 8} is about 32 km/h and
    // still heads forward, and 5 m/s is 18 km/h and fails. The last three are fast enough but go
    // backwards or straight sideways.
    struct Case {
        Vector3 velocity;  // the car faces +z
        bool fast;
    } cases[] = {{{0, 0, 10}, true},   {{4, 0, 8}, true},   {{0, 0, 5}, false},
                 {{0, 0, -10}, false}, {{10, 0, 0}, false}, {{-9, 0, -3}, false}};
    car->minSteerHelpKmh = 20;
    auto* body = car->GetComponent<Rigidbody>();
    body->isKinematic = false;
    for (const Case& c : cases) {
        body->SetVelocity(c.velocity);
        EXPECT_EQ(car->ForwardFast(), c.fast) << c.velocity.x << "," << c.velocity.z;
    }
}

TEST_F(DriftCarControllerTest, TimeUpBrakesWhateverTheStickSays) {
    car->MobileControl = false;
    h.Step();
    // Full steering and throttle are set first, so the zeros below can only come from the
    // controller overriding them.
    arcade->SetControls(1, 1, false);
    FreeDriveUIManager::DepoValue = true;
    h.Step();
    EXPECT_EQ(arcade->steering(), 0);
    EXPECT_EQ(arcade->throttle(), 0);
    EXPECT_TRUE(arcade->brake());
}

TEST_F(DriftCarControllerTest, TiltsAddUpToThreeSecondsBeforeTheCarIsRighted) {
    Transform& t = car->transform();
    auto tilt = [&](float roll, float seconds) {
        t.SetEulerAngles({5, 30, roll});
        // 50 steps of 0.02 s make a second. Adding 0.5 rounds to the nearest count, so a product
        // such as 1.1 * 50 can't lose a step to truncation.
        for (int step = 0; step < int(seconds * 50 + 0.5f); ++step) car->RollStep(0.02f);
    };
    tilt(60, 2);
    tilt(0, 5);    // upright a while: the count keeps its two seconds
    tilt(355, 1);  // a lean of a few degrees counts for nothing
    tilt(30, 1);
    EXPECT_NEAR(car->time, 2, 1e-3);
    // 300 is a lean of 60 degrees to the other side. With the 2 seconds kept from before, the
    // count passes 3 during this tilt. Only the roll is then reset, while pitch and heading stay.
    tilt(300, 1.1f);
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3) << "set back on its wheels";
    EXPECT_NEAR(t.eulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(t.eulerAngles().x, 5, 1e-3);
    EXPECT_EQ(car->time, 0);
}

}  // namespace
