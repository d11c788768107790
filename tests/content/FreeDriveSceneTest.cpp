/*
 * Plays the free drive scene from its loading to the choice on the end panel, and checks the
 * countdown, the hint, the fuel and both ways out. Each test goes through Open, which stores a car
 * number, loads the scene and fetches the manager and the car controller that the checks read.
 * Tests then step the harness past go, touch the screen by position and look at what the scene
 * shows. The flag that is true while driving is a static of the manager, so it outlives a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventManagement.h"
#include "core/PrefKeys.h"
#include "driving/CarControllerLite.h"
#include "driving/FreeDriveManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LevelFixture.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;

namespace {

constexpr float kGoSeconds = 4.85f;
// 1584 steps of 0.02 s make 31.68 s of driving, counted from go and not from the loading of the
// scene.
constexpr float kDriveSeconds = 1584 * 0.02f;

class FreeDriveSceneTest : public game_testing::LevelFixture {
  protected:
    // The flag is static, so a test that ends in mid-drive would otherwise hand a true value to
    // the next one.
    ~FreeDriveSceneTest() override { FreeDriveManager::TimePanelValue = false; }

    // The car number has to be stored before the load for the scene to open with it. A car is
    // looked up by its tag, and controller stays null when none is found, so tests that need a car
    // must check it. The manager is taken to exist.
    void Open(int levelValue) {
        PlayerPrefs::SetInt(PrefKeys::FreeDriveLevelValue, levelValue);
        harness.Load(FreeDriveManager::kSceneName);
        harness.Step();
        manager = engine::GameObject::Find("FreeDriveManager")->GetComponent<FreeDriveManager>();
        GameObject* car = GameObject::FindWithTag("Finish");
        controller = car ? car->GetComponent<CarControllerLite>() : nullptr;
    }
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230). The named object must exist and have a RectTransform.
    static Vector2 Middle(const std::string& name) {
        engine::Vector3 corners[4];
        GameObject::Find(name)->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    }
    void Tap(const std::string& name) { harness.Tap(Middle(name), 2); }
    // Steps until the end panel shows; the seconds it took.
    float SecondsToTheEnd() {
        // The limit of 3600 frames is 60 s at 60 frames a second, which leaves room for the
        // countdown and the whole drive, about 36.5 s together.
        int frames = FramesUntil([this] { return manager->TimeEndPanel->activeSelf(); }, 60 * 60);
        return frames / 60.0f;
    }
    // Where the stick shows at go; during the countdown a thumb there touches nothing.
    void StickForward() {
        const Vector2 stick{540, 420};
        harness.Press(stick);
        // The press gets a frame of its own at the stick's middle, so the move that follows is a
        // drag of 190 upwards. The finger stays down afterwards, and the caller has to release it
        // before pressing again.
        harness.Step();
        harness.MoveTo(stick + Vector2(0, 190));
    }

    // Both point into the scene loaded last, so they must be fetched again after any reload.
    FreeDriveManager* manager = nullptr;
    CarControllerLite* controller = nullptr;
};

TEST_F(FreeDriveSceneTest, TheCountdownRunsThreeTwoOneThenGoAndOnlyThenTheCarDrives) {
    Open(3);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->gameObject()->activeInHierarchy()) << "the level's car is the one shown";
    EXPECT_EQ(controller->gameObject()->name, "Car 3");
    const float start = controller->transform().position().z;
    EXPECT_EQ(manager->StartTimeText->text, "");
    StickForward();  // a touch during the countdown moves nothing
    for (const char* count : {"3", "2", "1"}) {
        harness.StepSeconds(1);
        EXPECT_EQ(manager->StartTimeText->text, count);
        EXPECT_FALSE(FreeDriveManager::TimePanelValue);
    }
    // The fourth second belongs to the go text: the number is switched off and DriveTimeText takes
    // its place, while the car still has to stand.
    harness.StepSeconds(1);
    EXPECT_FALSE(manager->StartTimeText->enabled());
    EXPECT_TRUE(manager->DriveTimeText->gameObject()->activeSelf());
    EXPECT_NEAR(controller->transform().position().z, start, 0.05f);
    EXPECT_EQ(controller->motorTorque, 0);

    // Four seconds and 0.9 more make 4.9 s, just past the 4.85 s at which driving begins.
    harness.StepSeconds(0.9f);
    EXPECT_TRUE(FreeDriveManager::TimePanelValue);
    EXPECT_FALSE(manager->DriveTimeText->gameObject()->activeSelf());
    EXPECT_TRUE(manager->JoystickPanel->activeSelf());
    EXPECT_TRUE(manager->DriveTimePanel->activeSelf());
    // The finger from the countdown went down before the stick was there, so it is lifted and
    // pressed anew to take hold of it.
    harness.Release();
    StickForward();
    harness.StepSeconds(2);
    EXPECT_GT(controller->transform().position().z, start + 2);
}

TEST_F(FreeDriveSceneTest, TheHintShowsAtGoForTheFirstCarOnlyAndGoesAtTheFirstTouch) {
    struct Case {
        int levelValue;
        bool hint;
    } cases[] = {{0, true}, {3, false}};
    for (const Case& c : cases) {
        Open(c.levelValue);
        harness.StepSeconds(kGoSeconds + 0.1f);
        EXPECT_EQ(manager->TutorialPanel->activeSelf(), c.hint) << c.levelValue;
        // This point lies well away from the stick, so the hint has to go at a touch that does not
        // steer.
        harness.Press({100, 1500});
        harness.Step(3);
        EXPECT_FALSE(manager->TutorialPanel->activeSelf());
        // Lifting the finger keeps it from reaching into the next case's scene.
        harness.Release();
        harness.Step();
    }
}

TEST_F(FreeDriveSceneTest, TheFuelDrainsWhateverTheCarDoesAndItsEndStopsTheCar) {
    Open(5);
    harness.StepSeconds(kGoSeconds + 0.05f);
    harness.StepSeconds(1);
    // One second holds 50 fixed steps of 0.02 s, each taking kFuelPerStep from a full bar of 1.
    EXPECT_NEAR(manager->DriveTimeImage->fillAmount(), 1 - 50 * FreeDriveManager::kFuelPerStep, 0.002f)
        << "standing still does not pause it";
    StickForward();
    float left = SecondsToTheEnd();
    // The go time stands on both sides and cancels out. The 1.05 s already driven are added back,
    // so about 31.68 - 1.05 = 30.63 s should be left.
    EXPECT_NEAR(left + kGoSeconds + 1.05f, kGoSeconds + kDriveSeconds, 0.1f);
    EXPECT_EQ(manager->DriveTimeImage->fillAmount(), 0);
    EXPECT_FALSE(FreeDriveManager::TimePanelValue);
    EXPECT_FALSE(manager->JoystickPanel->activeSelf());
    EXPECT_FALSE(manager->DriveTimePanel->activeSelf());
    harness.Step();
    EXPECT_EQ(controller->motorTorque, 0) << "the controls go dead";
    // However it was left (the stick held it against the fence), a car rolling back gets no more
    // drive and slows.
    controller->carRigidbody->SetVelocity(controller->transform().forward() * -15.0f);
    // The velocity points backwards, yet carSpeed is compared with positive numbers: after three
    // seconds it must lie between 5 and 14.
    const float rolling = 15;

    harness.StepSeconds(3);
    EXPECT_FALSE(manager->CarEngine->enabled()) << "the engine fades out";
    EXPECT_TRUE(manager->BackgroundMusic->enabled()) << "the music comes in";
    EXPECT_TRUE(manager->BackgroundMusic->isPlaying());
    EXPECT_NEAR(manager->BackgroundMusic->volume(), 0.5f, 1e-4) << "and stops rising once past 0.46";
    EXPECT_LT(controller->carSpeed, rolling - 1) << "the car rolls on and slows";
    EXPECT_GT(controller->carSpeed, 5) << "rolling, not stopped by anything in its way";
    EXPECT_EQ(controller->motorTorque, 0);
}

TEST_F(FreeDriveSceneTest, DrivingAgainTakesAFinishedVideoAndStartsTheCountdownAgain) {
    struct Case {
        engine::RewardedResult video;
        bool again;
    } cases[] = {{engine::RewardedResult::Finished, true},
                 {engine::RewardedResult::Skipped, false},
                 {engine::RewardedResult::Failed, false}};
    for (const Case& c : cases) {
        Open(2);
        services.ads->autoRewardedResult = c.video;
        SecondsToTheEnd();
        harness.StepSeconds(0.5f);
        // The scene has the same name before and after driving again, so only the load count can
        // tell a reload from staying.
        int loads = engine::SceneManager::loadCount();
        Tap("ReplyButton");
        harness.Step(5);
        EXPECT_EQ(engine::SceneManager::loadCount() > loads, c.again) << engine::ToString(c.video);
        EXPECT_EQ(Scene(), FreeDriveManager::kSceneName);
        if (c.again) {
            // The reload built a new manager, and the pointer from Open belongs to the scene that
            // is gone.
            manager = engine::GameObject::Find("FreeDriveManager")->GetComponent<FreeDriveManager>();
            EXPECT_FALSE(FreeDriveManager::TimePanelValue);
            EXPECT_EQ(manager->DriveTimeImage->fillAmount(), 1) << "a full tank again";
        } else {
            EXPECT_TRUE(manager->TimeEndPanel->activeSelf()) << "the end panel stays";
        }
    }
}

TEST_F(FreeDriveSceneTest, SellingGoesOnToTheSaleOfTheFlowOrStaysOnAnUnknownVariant) {
    // The first number picks the sale, 0 for Auction and 1 for PlateAuction; the second picks the
    // way there, 0 directly and 1 through the router. A 2 in either place must leave the player in
    // the free drive scene.
    struct Case {
        int expertise, interstitial;
        const char* scene;
        bool throughTheRouter;
    } cases[] = {{0, 0, "Auction", false},
                 {1, 0, "PlateAuction", false},
                 {0, 1, "Auction", true},
                 {1, 1, "PlateAuction", true},
                 {2, 0, FreeDriveManager::kSceneName, false},
                 {0, 2, FreeDriveManager::kSceneName, false}};
    services.ads->interstitialReady = false;  // the router goes on at once
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expertise) + "/" + std::to_string(c.interstitial));
        Open(1);
        ZembloManager::instance->expertiseAB = c.expertise;
        ZembloManager::instance->level_end_interstitialAB = c.interstitial;
        int routed = 0;
        // The listener holds a reference to the local counter, so it must be removed before this
        // round of the loop ends.
        EventManagement::onCallLoadLevel.Add(this, [&routed](LoadLevelType) { ++routed; });
        SecondsToTheEnd();
        harness.StepSeconds(0.5f);
        Tap("SellButton");
        harness.Step(3);
        EventManagement::onCallLoadLevel.Remove(this);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(routed > 0, c.throughTheRouter);
    }
}

TEST_F(FreeDriveSceneTest, AStoredCarNumberWithoutACarShowsNoneAndTheTimerStillEnds) {
    for (int levelValue : {-1, 50, 1000}) {
        Open(levelValue);
        EXPECT_EQ(controller, nullptr) << levelValue;
        // Counted from the opening, countdown and drive come to about 36.5 s, so 30 is a loose
        // lower bound.
        EXPECT_GT(SecondsToTheEnd(), 30) << levelValue;
    }
}

}  // namespace
