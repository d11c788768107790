/*
 * Follows a touch from the simulated screen to a moving car. InputManager turns touches into down,
 * held and up events carrying a record of positions, and EventManager passes them to the
 * listeners. The first fixture listens itself and notes what arrives, while the second lets a
 * CarDriveControl react, with no direct link between the two components. Handlers live in static
 * state, so both fixtures clear them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "driving/CarDriveControl.h"
#include "driving/InputManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

class InputManagerTest : public ::testing::Test {
  protected:
    InputManagerTest() {
        EventManager::ClearAll();
        input = GameObject::Create("Input")->AddComponent<InputManager>();
        // These handlers capture the fixture, so the destructor must clear them before it is gone.
        EventManager::OnPointerDown.Add(this, [this](const InputDataClass& d) { Note("down", d); });
        EventManager::OnPointerHeld.Add(this, [this](const InputDataClass& d) { Note("held", d); });
        EventManager::OnPointerUp.Add(this, [this](const InputDataClass& d) { Note("up", d); });
    }
    ~InputManagerTest() override { EventManager::ClearAll(); }
    void Note(const char* kind, const InputDataClass& data) {
        events.push_back(kind);
        last = data;
    }
    Harness h;
    InputManager* input;
    std::vector<std::string> events;
    InputDataClass last;
};

TEST_F(InputManagerTest, TheRecordCarriesTheSlideFromThePressClampedToFullDeflection) {
    // A slide of 300 px is full deflection: 150 px gives 0.5, 60 px gives 0.2, and 400 px is held
    // at 1. The delta is scaled on its own, by 0.01, so 30 px becomes 0.3.
    struct Case {
        Vector2 current, down, delta;
        Vector2 rational;
    } cases[] = {
        {{900, 700}, {500, 700}, {0, 0}, {1, 0}},           // 400 px: clamped
        {{650, 700}, {500, 700}, {0, 0}, {0.5f, 0}},        // half way
        {{200, 400}, {500, 700}, {0, 0}, {-1, -1}},         // both ways, clamped
        {{560, 790}, {500, 700}, {30, -20}, {0.2f, 0.3f}},  // and the delta scaled
    };
    for (const Case& c : cases) {
        InputDataClass data = input->MakeInputData(c.current, c.down, c.delta);
        EXPECT_EQ(data.CurrentPosition, c.current);
        EXPECT_EQ(data.DownPosition, c.down);
        EXPECT_TRUE(Vec2::Approximately(data.RationalPosition, c.rational))
            << data.RationalPosition.x << "," << data.RationalPosition.y;
        EXPECT_TRUE(Vec2::Approximately(data.DeltaPosition, c.delta * 0.01f));
    }
}

TEST_F(InputManagerTest, ATouchRaisesDownHeldAndUpAndTheDownPositionGoesBackToZero) {
    h.Press({500, 700});
    h.Step();
    // The frame of the press raises down alone, and held starts with the next. The assertion also
    // makes sure that events.back() has something to return.
    ASSERT_EQ(events, std::vector<std::string>{"down"});
    EXPECT_EQ(last.DownPosition, Vector2(500, 700));
    h.MoveTo({650, 700});
    h.Step();
    EXPECT_EQ(events.back(), "held");
    EXPECT_FLOAT_EQ(last.RationalPosition.x, 0.5f);
    // The finger moved 150 px since the last frame, and 150 * 0.01 is 1.5.
    EXPECT_TRUE(Vec2::Approximately(last.DeltaPosition, Vector2(1.5f, 0)));
    h.Step();
    EXPECT_EQ(events.back(), "held") << "a finger held still is held too";
    // The delta covers one frame only, so it returns to zero when the finger rests.
    EXPECT_EQ(last.DeltaPosition, Vector2(0));
    h.Release();
    h.Step();
    EXPECT_EQ(events.back(), "up");
    h.Press({100, 100});
    h.Step();
    EXPECT_EQ(last.DownPosition, Vector2(100, 100)) << "a new press starts from its own point";
}

TEST_F(InputManagerTest, LiftingOneOfTwoFingersIsNoRelease) {
    h.Press({500, 700}, 0);
    h.Press({800, 700}, 1);
    h.Step();
    h.Release(1);
    h.Step();
    // Finger 0 is still on the screen. The release is raised once, when the last finger lifts.
    EXPECT_EQ(std::count(events.begin(), events.end(), "up"), 0);
    h.Release(0);
    h.Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "up"), 1);
}

TEST_F(InputManagerTest, TouchesOverAHudWidgetRaiseNothing) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* widget = GameObject::Create("Button", &canvas->transform());
    auto* rect = widget->AddComponent<RectTransform>();
    rect->SetSizeDelta({300, 300});
    rect->SetAnchoredPosition({0, 0});
    widget->AddComponent<Image>();
    h.Step();
    // Press, move and lift each get a step of their own, so down, held and up would each have had
    // a frame in which to be raised.
    h.Press({540, 960});
    h.Step();
    h.MoveTo({560, 960});
    h.Step();
    h.Release();
    h.Step();
    EXPECT_TRUE(events.empty());
}

class CarDriveControlTest : public ::testing::Test {
  protected:
    CarDriveControlTest() {
        // Cleared before the components are made, so that it can't drop a handler they add.
        EventManager::ClearAll();
        GameObject::Create("Input")->AddComponent<InputManager>();
        car = GameObject::Create("Car")->AddComponent<CarDriveControl>();
    }
    ~CarDriveControlTest() override { EventManager::ClearAll(); }
    Harness h{Harness::Options{1.0f / 60.0f, 1}};
    CarDriveControl* car;
};

TEST_F(CarDriveControlTest, HoldingSpeedsUpToFullInAboutOnePointSevenSecondsAndReleaseStopsAsLong) {
    h.Press({500, 700});
    int frames = 0;
    // The cap ends the loop if full speed is never reached, and the time check below then fails
    // instead of the test hanging.
    while (car->currentSpeed < car->maxSpeed && frames < 400) {
        h.Step();
        ++frames;
    }
    // 5/3 s is 100 frames at 60 a second, and the tolerance allows three frames either way.
    EXPECT_NEAR(frames / 60.0f, 5.0f / 3.0f, 0.05f);
    EXPECT_GT(car->transform().position().z, 3.5f);
    EXPECT_NEAR(car->transform().position().x, 0, 1e-4) << "no slide, no turn";

    h.Release();
    frames = 0;
    while (car->currentSpeed > 0 && frames < 400) {
        h.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 5.0f / 3.0f, 0.05f);
    // The speed reaches zero first; the stopping state is checked one frame later.
    h.Step();
    EXPECT_FALSE(car->stopping());
}

TEST_F(CarDriveControlTest, HalfASlideTurnsTheCarOneDegreeEachUpdate) {
    h.Press({500, 700});
    h.Step();
    h.MoveTo({650, 700});
    h.Step();
    // Read only after the slide has taken effect, so the next ten frames are ten full updates. 150
    // px is a deflection of 0.5, which turns the car one degree in each.
    float before = Quat::EulerAngles(car->transform().rotation()).y;
    h.Step(10);
    float after = Quat::EulerAngles(car->transform().rotation()).y;
    EXPECT_NEAR(after - before, 10, 1e-3);
}

TEST_F(CarDriveControlTest, HoldingAgainWhileItCoastsStopsTheCoasting) {
    h.Press({500, 700});
    h.Step(60);
    h.Release();
    // Ten frames are too few for the car to come to rest, so the new press arrives in the middle
    // of coasting.
    h.Step(10);
    ASSERT_TRUE(car->stopping());
    float coasting = car->currentSpeed;
    h.Press({500, 700});
    h.Step(5);
    EXPECT_FALSE(car->stopping());
    // The speed must have risen above its value at the moment of the press, so ending the stopping
    // state alone is not enough.
    EXPECT_GT(car->currentSpeed, coasting);
}

}  // namespace
