/*
 * Plays the start of a level in which a seam is cut and then scraped, with a simulated finger held
 * on the screen or lifted. Open loads the scene and waits for the cutting stage; Active then tells
 * which mechanic is running, so tests can wait for one stage to hand over to the next. While these
 * stages run, the LaserTrack on the main camera moves the view in place of CamMove, and the tests
 * watch both the camera's position and which of the two is in charge.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/CamMove.h"
#include "level/StageManager.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/LaserTrack.h"
#include "mechanics/ScrapePhysic.h"
#include "platform/GameObject.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/LevelFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

const Vector2 kClear{540, 760};  // no HUD widget there

// "Level 9" as the game ships it: a hood seam is cut, scraped, and the hood comes off.
class SeamStagesTest : public game_testing::LevelFixture {
  protected:
    void Open() {
        harness.Load("Level 9");
        // The condition both stores the cutting stage in laser and tests it, so laser is set once
        // this succeeds.
        ASSERT_TRUE(harness.StepUntil([this] { return (laser = Active<LaserPhysic>()) != nullptr; }, 1200));
    }
    // The first active stage decides. If it carries another mechanic the result is null, which is
    // how the tests notice that a stage has ended.
    template <class Mechanic>
    static Mechanic* Active() {
        for (engine::GameObject* stage : StageManager::instance->stages)
            if (stage->activeSelf()) return stage->GetComponent<Mechanic>();
        return nullptr;
    }
    static LaserTrack& Track() { return *LaserTrack::OfMainCamera(); }
    static Vector3 CameraAt() { return engine::Camera::main()->transform().position(); }
    Vector2 GearCentre() const {
        Vector3 corners[4];
        harness.Find("Gear")->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }

    LaserPhysic* laser = nullptr;
};

TEST_F(SeamStagesTest, TheCameraClosesInThenFollowsTheCutterOnlyWhileHeldAndGoesBackToTheRig) {
    Open();
    ASSERT_TRUE(harness.StepUntil([] { return Track().isCamPlaced; }, 600));
    EXPECT_FALSE(CamMove::instance->isActive);  // the tracker has the camera
    const Vector3 placed = CameraAt();
    // The tracker counts as placed once it is close to its target, so the check allows a small gap
    // rather than asking for the exact spot.
    EXPECT_LT(engine::Vec3::Distance(placed, Track().FollowingObject->position() + Track().followDistance),
              0.11f);

    harness.Step(30);
    EXPECT_EQ(CameraAt(), placed);  // nothing moves it while the finger is up
    harness.Press(kClear);
    harness.Step(60);
    EXPECT_GT(engine::Vec3::Distance(CameraAt(), placed), 0.05f);
    harness.Release();
    // One frame lets the release take effect before the resting position is recorded.
    harness.Step();
    const Vector3 released = CameraAt();
    harness.Step(30);
    EXPECT_EQ(CameraAt(), released);

    // The finger now stays down through the rest of the cut and the whole scrape, because neither
    // moves on without it.
    harness.Press(kClear);
    ASSERT_TRUE(
        harness.StepUntil([] { return Active<ScrapePhysic>() && Active<ScrapePhysic>()->started(); }, 1200));
    // The scrape takes the camera through the same tracker, on its own scraper.
    EXPECT_EQ(Track().FollowingObject, Active<ScrapePhysic>()->targetMesh);
    ASSERT_TRUE(harness.StepUntil([] { return Active<ScrapePhysic>() == nullptr; }, 1200));
    harness.Release();
    EXPECT_TRUE(CamMove::instance->isActive);
    EXPECT_FALSE(Track().enabled());
}

TEST_F(SeamStagesTest, AFingerOnAHudWidgetCutsNothing) {
    Open();
    ASSERT_TRUE(harness.StepUntil([] { return Track().isCamPlaced; }, 600));
    harness.Press(GearCentre());
    harness.Step(40);
    EXPECT_TRUE(laser->sphers.empty());
    // The cut starts out heading for point 1, so an unchanged value means no progress along the
    // seam.
    EXPECT_EQ(laser->currentPoint, 1);
    EXPECT_FALSE(laser->cutting());
}

TEST_F(SeamStagesTest, TheSavedToolLevelsPickTheTorchAndTheScraper) {
    // Saved levels are set before Open, since the tools are chosen while the level loads.
    Data().physicLevels.laserLevel = 2;
    Data().physicLevels.scrapeLevel = 1;
    Open();
    ASSERT_NE(laser->selectedLaserLevelData, nullptr);
    EXPECT_EQ(laser->targetMesh->gameObject()->name, "Plasma Head");
    EXPECT_EQ(laser->selectedLaserLevelData->topSpeed, 2.0f);
    // Comparing addresses ties each model's visibility to the selected record itself: that one
    // must be shown and the others hidden.
    for (const LaserLevelData& record : laser->laserLevelDatas)
        EXPECT_EQ(record.meshObj->activeSelf(), &record == laser->selectedLaserLevelData)
            << record.meshObj->name;
    harness.Press(kClear);
    ScrapePhysic* scrape = nullptr;
    ASSERT_TRUE(
        harness.StepUntil([&] { return (scrape = Active<ScrapePhysic>()) && scrape->started(); }, 1200));
    EXPECT_EQ(scrape->targetMesh->gameObject()->name, "Pro Scraper");
    // Every mark the cut left is there for the scrape: one for each frame the torch cut.
    EXPECT_GT(scrape->spheres.size(), 30u);
    // The two lists must match in length, so no mark is lost or doubled between the stages.
    EXPECT_EQ(scrape->spheres.size(), laser->sphers.size());
}

}  // namespace
