/*
 * Checks three small garage components, each built by hand in an empty harness instead of a loaded
 * scene. The gauge is driven through EventManager events, the green screen through direct calls,
 * and the canvas through a frame step alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "garage/CanvasCamera.h"
#include "garage/DepoUI.h"
#include "garage/GreenScreenControl.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;

// Handlers registered in EventManager would outlive a test, and one of them captures a local by
// reference. Clearing them here keeps a later test from calling into a stack frame that is gone.
class GarageWidgetsTest : public ::testing::Test {
  protected:
    ~GarageWidgetsTest() override { EventManager::ClearAll(); }
    engine::Harness harness;
};

// The gauge eases towards each reported ratio at the frame time's pace; only a tank reported below
// empty lets it reach empty, and from then on every frame says the fuel ran out.
TEST_F(GarageWidgetsTest, TheFuelGaugeEasesTowardsTheTankAndReportsItEmptyEveryFrame) {
    GameObject* gauge = GameObject::Create("Gauge");
    auto* fill = GameObject::Create("Fill", &gauge->transform())->AddComponent<engine::Image>();
    auto* depo = gauge->AddComponent<DepoUI>();
    depo->foreImg = fill;
    int empty = 0;
    EventManager::BenzinBitti.Add([&] { ++empty; });
    harness.Step();
    EventManager::BenzinDepoChanged.Invoke(0.5f);
    harness.Step();
    // The gauge starts full at 1, and a frame of 1/60 s covers that fraction of the 0.5 gap: 1 -
    // 0.5 / 60 is about 0.9917.
    EXPECT_NEAR(depo->shown(), 1 - 0.5f / 60, 1e-4f);
    EXPECT_NEAR(fill->fillAmount(), depo->shown(), 1e-6f);
    harness.StepSeconds(20);
    EXPECT_NEAR(depo->shown(), 0.5f, 1e-3f);
    EXPECT_EQ(empty, 0);
    EventManager::BenzinDepoChanged.Invoke(-1.5f);
    // Easing towards 0 would only approach it; easing towards -1.5 takes the gauge from 0.5 across
    // 0 after about 18 frames.
    ASSERT_TRUE(harness.StepUntil([&] { return depo->shown() <= 0; }, 6000));
    harness.Step(10);
    // The frame that reached empty counts once, and so does each of the ten after it.
    EXPECT_EQ(empty, 11);
    gauge->SetActive(false);
    EventManager::BenzinDepoChanged.Invoke(1);
    EXPECT_FLOAT_EQ(depo->fillAmount, -1.5f) << "a hidden gauge no longer listens";
}

TEST_F(GarageWidgetsTest, TheGreenScreenSwapsTheBackdropAndBringsItBack) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    const engine::Color sky = camera->backgroundColor;
    GameObject* plane = GameObject::Create("Hall");
    plane->tag = "GaragePlane";
    auto* green = GameObject::Create("Garage")->AddComponent<GreenScreenControl>();
    harness.Step();
    // The third round shows that the swap still works after the backdrop was restored once.
    for (bool on : {true, false, true}) {
        green->GreenControl();
        EXPECT_EQ(green->OpenControl, on);
        EXPECT_EQ(plane->activeSelf(), !on);
        EXPECT_EQ(camera->backgroundColor, on ? GreenScreenControl::kGreen : sky);
        EXPECT_EQ(camera->clearFlags,
                  on ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox);
    }
}

TEST_F(GarageWidgetsTest, ACameraFacingCanvasLooksTheWayTheCameraLooks) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform().SetEulerAngles({20, 130, 0});
    GameObject* sign = GameObject::Create("Sign");
    // The sign stands off the camera's line of sight, so turning it to face the camera's position
    // would give a different rotation from the camera's own.
    sign->transform().SetPosition({4, 1, -3});
    sign->AddComponent<CanvasCamera>();
    harness.Step();
    EXPECT_TRUE(engine::Quat::Approximately(sign->transform().rotation(), cam->transform().rotation()));
}

}  // namespace
