/*
 * Opens the car viewer scene by name and uses it as a player would, by tapping the middle of its
 * buttons. After each tap the tests read the viewer's fields and texts, and look up the car object
 * by name to see which model is really in the scene. The fixture registers the viewer's scenes
 * before a test can load one.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/car/CarModelCatalog.h"
#include "content/car/CarViewer.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using content::CarLook;
using content::CarModelCatalog;
using content::CarViewer;
using engine::GameObject;
using engine::Vector2;

// The viewer scene as the command line opens it, browsed through taps on its buttons.
class CarViewerTest : public ::testing::Test {
  protected:
    // The echo setting belongs to the whole process, so the destructor turns it back on for the
    // tests that follow.
    CarViewerTest() {
        engine::Log::SetEcho(false);
        CarViewer::RegisterScenes();
    }
    ~CarViewerTest() override { engine::Log::SetEcho(true); }

    CarViewer* Open(const std::string& scene) {
        harness.Load(scene);
        auto* viewer = GameObject::Find("Car Viewer")->GetComponent<CarViewer>();
        viewer->texelsPerMetre = 16;  // later cars: the layout matters here, not the pixels
        return viewer;
    }
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 200) and
    // (300, 260) give a tap at (200, 230).
    void TapOn(const engine::Component* widget) {
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        harness.Tap(Vector2(corners[0] + corners[2]) * 0.5f);
    }
    // The one car in the scene, by the name the kit gives it.
    static int ShownModel() {
        // Gives the lowest number found, or -1 when no car is there.
        for (int i = 0; i < CarModelCatalog::kModelCount; ++i)
            if (GameObject::Find("Car " + std::to_string(i))) return i;
        return -1;
    }

    engine::Harness harness;
};

TEST_F(CarViewerTest, ScenesByNameOpenOnTheirModelAndLook) {
    CarViewer* viewer = Open("CarViewer 27 Wreck");
    EXPECT_EQ(viewer->model, 27);
    EXPECT_EQ(viewer->look, CarLook::Wreck);
    EXPECT_EQ(ShownModel(), 27);
    const auto& model = CarModelCatalog::Get(27);
    EXPECT_NE(viewer->title->text.find(model.name), std::string::npos) << viewer->title->text;
    EXPECT_NE(viewer->subtitle->text.find(CarModelCatalog::FamilyName(model.family)), std::string::npos);
    EXPECT_NE(viewer->subtitle->text.find("wreck"), std::string::npos);

    // Without a number and a look in its name, the scene falls back to model 0, restored.
    viewer = Open("CarViewer");
    EXPECT_EQ(ShownModel(), 0);
    EXPECT_EQ(viewer->look, CarLook::Restored);
}

TEST_F(CarViewerTest, TapsStepThroughModelsBothWaysAndWrapAround) {
    CarViewer* viewer = Open("CarViewer 48 Restored");
    TapOn(viewer->nextButton);
    EXPECT_EQ(ShownModel(), 49);
    TapOn(viewer->nextButton);
    EXPECT_EQ(ShownModel(), 0);
    // Searching backwards from position 0 can match only at the very start, so a title beginning
    // with "10 " would fail.
    EXPECT_EQ(viewer->title->text.rfind("0 ", 0), 0u) << viewer->title->text;
    TapOn(viewer->previousButton);
    TapOn(viewer->previousButton);
    EXPECT_EQ(ShownModel(), 48);
    EXPECT_EQ(viewer->look, CarLook::Restored) << "browsing keeps the look";
}

TEST_F(CarViewerTest, TheLookButtonSwitchesWreckAndRestoredAndWrecksComeInVersions) {
    CarViewer* viewer = Open("CarViewer 5 Restored");
    EXPECT_FALSE(viewer->variantButton->gameObject()->activeInHierarchy())
        << "a restored car has no wreck versions";
    TapOn(viewer->lookButton);
    EXPECT_EQ(viewer->look, CarLook::Wreck);
    EXPECT_EQ(ShownModel(), 5);
    ASSERT_TRUE(viewer->variantButton->gameObject()->activeInHierarchy());
    // Starts from version 0, so the fourth tap wraps round. The subtitle counts from one, which is
    // why version 0 reads 1/4 below.
    for (int expected : {1, 2, 3, 0}) {
        TapOn(viewer->variantButton);
        EXPECT_EQ(viewer->wreckVariant, expected);
    }
    EXPECT_NE(viewer->subtitle->text.find("1/4"), std::string::npos) << viewer->subtitle->text;
    TapOn(viewer->lookButton);
    EXPECT_EQ(viewer->look, CarLook::Restored);
}

}  // namespace
