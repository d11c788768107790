/*
 * Runs the cutting, scraping and camera-following mechanics under a scripted finger and checks
 * their progress frame by frame. The laser moves its cutter along a chain of points while the
 * finger is down and drops a mark in each held frame; the scrapers then take those marks away,
 * newest first, and end their stage. The scrape tests skip the cutting: they put marks straight
 * into a laser component's list and let its pointless stage finish at once. The camera tests hand
 * a target to a tracker on the main camera and time its flight. In each group the scene is loaded
 * before the finger or camera is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedStageFixture.h"
#include "content/hud/LevelHud.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "level/CamMove.h"
#include "mechanics/CutMark.h"
#include "mechanics/LaserFollow.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/LaserTrack.h"
#include "mechanics/ScrapePhysic.h"
#include "mechanics/ScrapePhysicV2.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Prefab.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The laser and scrape tests only need a finger somewhere on the screen, so they share this point;
// the HUD test presses a widget instead.
const Vector2 kFinger{540, 960};
// Blue starts at 0 and green at 0.3, so both rise as a mark cools to white. The cooling test reads
// its progress from these two channels.
const engine::Color kHot{1, 0.3f, 0, 1};

engine::Prefab MarkPrefab() {
    return engine::Prefab([](engine::Transform* parent) {
        GameObject* mark = GameObject::Create("Mark", parent);
        mark->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Sphere(6, 4);
        // The material is made inside the lambda, so each run gets its own and one mark can cool
        // without recolouring the others.
        auto material = std::make_shared<engine::Material>();
        material->color = kHot;
        mark->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
        return mark;
    });
}

engine::Prefab StripPrefab() {
    return engine::Prefab([](engine::Transform* parent) { return GameObject::Create("Strip", parent); });
}

// A laser stage over a chain of points, three tool levels (1, 2 and 3 units per second).
class LaserPhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    // The points become children of the line in chain order, and that order is the cutting order.
    // Sound is optional because only the sound test needs a player.
    void LoadLaser(std::vector<Vector3> chain, bool sound = false) {
        LoadWith([this, chain, sound](GameObject& stage) {
            if (sound) AddSoundPlayer();
            laser = stage.AddComponent<LaserPhysic>();
            GameObject* line = GameObject::Create("Line", &stage.transform());
            for (const Vector3& p : chain)
                GameObject::Create("P", &line->transform())->transform().SetPosition(p);
            laser->pointsTransform = &line->transform();
            laser->pref_LaserArea = StripPrefab();
            laser->pref_LaserSphere = MarkPrefab();
            laser->laserAreaMat = std::make_shared<engine::Material>();
            for (int level = 0; level < 3; ++level) {
                LaserLevelData record;
                record.meshObj = GameObject::Create("Cutter", &stage.transform());
                // The beam hangs under its cutter, so hiding the cutters of the unused tool levels
                // hides their beams too.
                record.laser = GameObject::Create("Beam", &record.meshObj->transform());
                record.topSpeed = 1.0f + level;
                laser->laserLevelDatas.push_back(record);
            }
            return laser;
        });
    }
    Vector3 Cutter() const { return laser->targetMesh->position(); }
    int Marks() const { return static_cast<int>(laser->sphers.size()); }
    // Holds the finger until the stage is on its last point; the frames held.
    int HoldToTheEnd() {
        harness.Press(kFinger);
        // currentPoint is the index of the point ahead, so a value equal to the number of points
        // means that the last one has been reached. The stage itself has not ended yet when this
        // returns.
        int frames = FramesUntil([this] { return laser->currentPoint >= int(laser->points.size()); }, 3000);
        harness.Release();
        return frames;
    }

    LaserPhysic* laser = nullptr;
};

TEST_F(LaserPhysicTest, TheCutterAdvancesOnlyWhileTheFingerIsHeldAndRestartsFromRest) {
    LoadLaser({{0, 0, 0}, {0, 0, 4}});
    harness.Step(60);
    EXPECT_EQ(Cutter(), Vector3(0, 0, 0));
    EXPECT_EQ(Marks(), 0);
    EXPECT_FALSE(laser->laser->activeSelf());

    harness.Press(kFinger);
    harness.Step(30);
    const Vector3 afterHold = Cutter();
    EXPECT_GT(afterHold.z, 0.1f);
    EXPECT_EQ(Marks(), 30);  // one mark a held frame
    EXPECT_TRUE(laser->laser->activeSelf());

    harness.Release();
    harness.Step(30);
    EXPECT_EQ(Cutter(), afterHold);
    EXPECT_EQ(Marks(), 30);
    // The speed is dropped to exactly 0 on release, not kept for the next touch; the restart below
    // depends on it.
    EXPECT_EQ(laser->speed, 0);
    EXPECT_FALSE(laser->laser->activeSelf());

    // Pressed again it starts from rest: its first frame covers far less than its last one did.
    harness.Press(kFinger);
    harness.Step();
    // The first torch's top speed of 1 would cover one kFrame of distance in a frame. The limit is
    // a quarter of that, so a cutter that had kept its speed would fail.
    EXPECT_LT(Cutter().z - afterHold.z, 0.5f * mechanics_testing::kFrame * 0.5f);
}

TEST_F(LaserPhysicTest, PointsAreCutInOrderEachStripSpansItsSegmentAndTheStageEndsASecondAfterTheLast) {
    // The segments are 0.5, 0.3 and 0.5 long, with a right-angle turn at both inner points, so a
    // strip with the wrong length or direction shows up.
    const std::vector<Vector3> chain{{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.3f}, {0, 0, 0.3f}};
    LoadLaser(chain);
    ASSERT_EQ(laser->points.size(), chain.size());
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        engine::Transform* strip = laser->points[i]->GetChild(0);
        // A strip is the first child of the point where its segment starts, and its z scale is
        // five times the length: 2.5, 1.5 and 2.5 here.
        EXPECT_NEAR(strip->localScale().z, 5 * engine::Vec3::Distance(chain[i], chain[i + 1]), 1e-4f);
        // Going forward from a point by the length of its segment must arrive at the next point,
        // which proves that the point was turned towards it.
        EXPECT_NEAR(engine::Vec3::Distance(
                        laser->points[i]->position() +
                            laser->points[i]->forward() * engine::Vec3::Distance(chain[i], chain[i + 1]),
                        chain[i + 1]),
                    0, 1e-4f);
    }
    // No segment starts at the last point, so it carries no strip.
    EXPECT_EQ(laser->points.back()->childCount(), 0);

    std::vector<int> visited;
    harness.Press(kFinger);
    while (laser->currentPoint < int(chain.size()) && visited.size() < 4000) {
        harness.Step();
        // Only changes of currentPoint are recorded, so the list shows the order of the points and
        // would reveal a skipped or repeated one.
        if (visited.empty() || visited.back() != laser->currentPoint) {
            visited.push_back(laser->currentPoint);
            // Every segment done has lost its point (and strip); the one ahead still shows.
            for (int i = 0; i + 1 < laser->currentPoint && i < int(chain.size()); ++i) {
                EXPECT_FALSE(laser->points[i]->gameObject()->activeSelf()) << i;
            }
            if (laser->currentPoint < int(chain.size())) {
                EXPECT_TRUE(laser->points[laser->currentPoint - 1]->gameObject()->activeSelf());
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(laser->points.back()->gameObject()->activeSelf());
    // The finger is still down here, so the second that follows is counted from reaching the last
    // point and not from a release.
    const double reached = Elapsed();
    EXPECT_FALSE(Ended());
    double ended = SecondsUntilEnded();
    ASSERT_GT(ended, 0);
    EXPECT_NEAR(ended - reached, 1.0, 2.5 * mechanics_testing::kFrame);
    EXPECT_EQ(Runner().stageName, "Laser");
}

TEST_F(LaserPhysicTest, TheBarRisesAlongTheLineEvenWhereItBendsBack) {
    level.stages = {game_testing::TestLevel::Stage()};
    // The line runs out to x = 1 and back, so the straight distance from its start falls from 1 to
    // 0.2 on the second segment. Only a distance summed along the line keeps rising, up to about
    // 2.02.
    LoadLaser({{0, 0, 0}, {1, 0, 0}, {0, 0, 0.2f}});
    laser->SetStageProgress(true);
    harness.Press(kFinger);
    float last = 0;
    while (laser->currentPoint < 3) {
        harness.Step();
        // The small allowance absorbs float rounding between frames.
        ASSERT_GE(laser->currentDistance + 1e-5f, last);
        last = laser->currentDistance;
    }
    EXPECT_NEAR(laser->totalDistance, 1 + engine::Vec3::Distance({1, 0, 0}, {0, 0, 0.2f}), 1e-4f);
    EXPECT_NEAR(last / laser->totalDistance, 1, 0.05f);
}

TEST_F(LaserPhysicTest, MarksGlowThenCoolToWhiteAndKeepCoolingAfterTheStage) {
    LoadLaser({{0, 0, 0}, {0, 0, 0.3f}});
    HoldToTheEnd();
    ASSERT_GT(Marks(), 2);
    auto colour = [](GameObject* mark) {
        return mark->GetComponent<engine::MeshRenderer>()->material()->color;
    };
    // Marks are appended as they are cut, so the front of the list is the oldest.
    GameObject* oldest = laser->sphers.front();
    GameObject* newest = laser->sphers.back();
    ASSERT_NE(oldest->GetComponent<CutMark>(), nullptr);
    // The older a mark, the further it has cooled.
    EXPECT_GT(colour(oldest).b, colour(newest).b);
    EXPECT_LT(colour(newest).b, 0.5f);
    ASSERT_GT(SecondsUntilEnded(), 0);
    // The stage has already ended, so the marks must go on cooling by themselves during these
    // seconds.
    harness.StepSeconds(15);
    EXPECT_TRUE(newest->GetComponent<CutMark>()->Cooled());
    EXPECT_NEAR(colour(newest).g, 1, 1e-3f);
}

// The end sequence runs once: its sound stop does not cut off, frame after frame of the last
// second, whatever the effects source plays next.
TEST_F(LaserPhysicTest, TheEndStopsTheLaserSoundOnceNotEveryFrameOfItsLastSecond) {
    for (const char* key : {PrefKeys::sound, PrefKeys::haptic, PrefKeys::music})
        engine::PlayerPrefs::SetInt(key, 1);
    LoadLaser({{0, 0, 0}, {0, 0, 0.2f}}, true);
    HoldToTheEnd();
    harness.Step();                        // the end sequence has begun, and stopped the cutting sound
    AudioManager::instance->ScrapAudio();  // a quarter-second clip
    // Ten frames are shorter than the clip, so it must still be playing. A stop repeated in each
    // frame of the closing second would have silenced it.
    harness.Step(10);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(EffectClip(), "physic11");
    EXPECT_TRUE(AudioManager::instance->audioSource->isPlaying());
    EXPECT_GT(SecondsUntilEnded(), 0);
}

TEST_F(LaserPhysicTest, AHigherToolLevelShowsItsOwnTorchAndCutsFaster) {
    Data().physicLevels.laserLevel = 2;  // the saved level, applied at level start
    // Ten units of line are enough that the cutter does not run out of track before it is
    // measured.
    LoadLaser({{0, 0, 0}, {0, 0, 10}});
    EXPECT_EQ(laser->targetMesh, &laser->laserLevelDatas[2].meshObj->transform());
    for (int level = 0; level < 2; ++level) EXPECT_FALSE(laser->laserLevelDatas[level].meshObj->activeSelf());
    EXPECT_TRUE(laser->laserLevelDatas[2].meshObj->activeSelf());
    harness.Press(kFinger);
    harness.Step(120);
    // Three units a second once picked up, against the first torch's one.
    EXPECT_GT(Cutter().z, 4.0f);
    laser->SetLevel(7);  // past the last record: the last one
    EXPECT_EQ(laser->selectedLaserLevelData, &laser->laserLevelDatas[2]);
}

// A laser stage that has left its marks, and the scrape stage right after it.
class ScrapePhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    // `plain`: the simpler scraper; `hud`: with the level's HUD over the scene.
    void LoadScrape(int markCount, bool bar = false, bool plain = false, bool hud = false) {
        LoadWith([this, markCount, bar, plain, hud](GameObject& laserStage) {
            if (hud) {
                content::LevelHud::Options options;
                options.data = &Data();
                gear = content::LevelHud::Build(options).gearButton;
            }
            auto* cut = laserStage.AddComponent<LaserPhysic>();
            for (int i = 0; i < markCount; ++i) {
                GameObject* mark = GameObject::Create("Mark " + std::to_string(i));
                mark->transform().SetPosition({0, 0, 0.01f * i});
                cut->sphers.push_back(mark);
            }
            // A copy in cutting order. Its pointers go stale as marks are destroyed, so after
            // scraping it serves only for its size, and the marks are looked up by name.
            marks = cut->sphers;
            GameObject* stage = GameObject::Create("Scrape", laserStage.transform().parent());
            // Kept inactive so that the scraper does not start until the runner shows its stage;
            // by then the marks are in place.
            stage->SetActive(false);
            GameObject* tool = GameObject::Create("Scraper", &stage->transform());
            if (plain) {
                scrape = nullptr;  // a scraper of an earlier load went with its scene
                stage->AddComponent<ScrapePhysicV2>()->targetMesh = &tool->transform();
            } else {
                scrape = stage->AddComponent<ScrapePhysic>();
                ScrapeLevelData record;
                record.meshObj = tool;
                scrape->scrapeLevelDatas.push_back(record);
            }
            scrapeStage = stage;
            auto* runner = laserStage.transform().parent()->gameObject()->GetComponent<StageManager>();
            // The three lists are read by stage index, so each gets one entry at the same
            // position. Leaving one out would shift the camera positions or bar flags of the
            // stages behind it.
            runner->stages.insert(runner->stages.begin(), stage);
            runner->stagesCamPos.insert(runner->stagesCamPos.begin(), nullptr);
            runner->progressBarNextStage.insert(runner->progressBarNextStage.begin(), bar);
            // The laser's own stage ends at once: its line has no points.
            return cut;
        });
        ASSERT_TRUE(harness.StepUntil(
            [this] {
                // The two scraper types are unrelated pointers to the conditional operator, so one
                // side is cast to their common base.
                const engine::Component* mechanic = scrape ? static_cast<engine::Component*>(scrape)
                                                           : scrapeStage->GetComponent<ScrapePhysicV2>();
                return mechanic->started();
            },
            600));
    }
    bool ScrapeEnded() const { return Runner().currentStageID > 2; }
    static bool Gone(int i) { return GameObject::Find("Mark " + std::to_string(i)) == nullptr; }

    int MarksLeft() const {
        int left = 0;
        for (int i = 0; i < int(marks.size()); ++i) left += !Gone(i);
        return left;
    }
    Vector2 GearCentre() const {
        Vector3 corners[4];
        gear->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }

    ScrapePhysic* scrape = nullptr;
    GameObject* scrapeStage = nullptr;
    engine::Button* gear = nullptr;
    std::vector<GameObject*> marks;
};

TEST_F(ScrapePhysicTest, NewestMarkFirstOnePerHeldFrameEndingOnTheHeldFrameAfterTheLast) {
    constexpr int kMarks = 90;
    LoadScrape(kMarks);
    // The scraper holds the marks in reverse, with Mark 89 first, and its tool starts at that
    // mark.
    EXPECT_EQ(scrape->spheres.front(), marks.back());
    EXPECT_EQ(scrape->targetMesh->position(), marks.back()->transform().position());
    harness.Step(20);
    EXPECT_EQ(scrape->sphereCount, 0);  // nothing without the finger

    harness.Press(kFinger);
    harness.Step(40);
    EXPECT_EQ(scrape->sphereCount, 40);
    harness.Step();  // the destroyed ones leave at the end of their frame
    // The extra frame was held too, so 41 marks are taken by now: numbers 49 to 89 are gone and 0
    // to 48 remain.
    for (int i = 0; i < kMarks; ++i) EXPECT_EQ(Gone(i), i >= kMarks - 41) << i;
    harness.Release();
    harness.Step(30);
    EXPECT_EQ(scrape->sphereCount, 41);

    harness.Press(kFinger);
    // The other 49 marks take 49 frames. The count is then 90, but the stage ends only on one more
    // held frame that finds nothing left.
    harness.Step(kMarks - 41);
    EXPECT_EQ(scrape->sphereCount, kMarks);
    EXPECT_FALSE(ScrapeEnded());
    harness.Step();
    EXPECT_EQ(Runner().stageName, "Scrape");
    EXPECT_TRUE(harness.StepUntil([this] { return ScrapeEnded(); }, 120));
}

// A touch on the HUD is a press of its widget: neither scraper takes a mark for it.
TEST_F(ScrapePhysicTest, NeitherScraperScrapesUnderAHudWidget) {
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain" : "with tool levels");
        LoadScrape(5, false, plain, true);
        harness.Press(GearCentre());
        // Ten held frames would clear all five marks twice over if the touch reached the scraper.
        harness.Step(10);
        EXPECT_EQ(MarksLeft(), 5);
        harness.Release();
    }
}

// The plain scraper has no tool levels or bar, and still cleans the seam and ends the stage.
TEST_F(ScrapePhysicTest, ThePlainScraperTakesAMarkAHeldFrameAndEndsTheStage) {
    LoadScrape(5, false, true);
    harness.Press(kFinger);
    harness.Step(5);
    EXPECT_EQ(MarksLeft(), 0);
    // Five frames took the five marks; the sixth held frame is the one that ends the stage.
    EXPECT_NE(Runner().stageName, "Scrape");
    harness.Step();
    EXPECT_EQ(Runner().stageName, "Scrape");
}

TEST_F(ScrapePhysicTest, WithoutMarksOrBarTheStageStillEndsOnTheFirstHeldFrame) {
    LoadScrape(0, false);
    harness.Step(10);
    EXPECT_NE(Runner().stageName, "Scrape");
    harness.Press(kFinger);
    // With an empty list the first held frame already finds nothing left. The ten frames before it
    // show that an empty list alone does not end the stage.
    harness.Step();
    EXPECT_EQ(Runner().stageName, "Scrape");
}

}  // namespace

namespace {

// The tracker on the test level's camera, handed a target by a stage's follow component.
class LaserTrackTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    void LoadFollowing(bool right) {
        LoadWith([right](GameObject& stage) {
            // The tracker is added switched off, so the camera stays put until the follow
            // component hands it the target.
            engine::Camera::main()->gameObject()->AddComponent<LaserTrack>()->SetEnabled(false);
            GameObject* target = GameObject::Create("Target");
            target->transform().SetPosition({0, 0, 5});
            auto* follow = stage.AddComponent<LaserFollow>();
            // Front is set in both cases. With right set as well, the side view wins, as the
            // follow distances checked below show.
            follow->front = true;
            follow->right = right;
            follow->FollowingObject = &target->transform();
            return follow;
        });
    }
};

TEST_F(LaserTrackTest, TheSideViewStartsFlyingLaterThanTheOthersAndSuspendsTheRigMeanwhile) {
    struct Case {
        bool right;
        double firstMove;  // seconds after the stage showed
    };
    for (const Case& c : {Case{false, 0.1}, Case{true, 0.3}}) {
        SCOPED_TRACE(c.right ? "right" : "front");
        LoadFollowing(c.right);
        const Vector3 start = engine::Camera::main()->transform().position();
        EXPECT_FALSE(CamMove::instance->isActive);
        int frames =
            FramesUntil([&] { return engine::Camera::main()->transform().position() != start; }, 120);
        ASSERT_GT(frames, 0);
        EXPECT_NEAR(Elapsed(), c.firstMove, 2.5 * mechanics_testing::kFrame);
        LaserTrack& track = *LaserTrack::OfMainCamera();
        // Offsets from the target at z = 5: the side view ends at (3, 0.5, 5) and the front view
        // at (0, 1.5, 2).
        EXPECT_EQ(track.followDistance, c.right ? Vector3(3, 0.5f, 0) : Vector3(0, 1.5f, -3));
        ASSERT_GT(FramesUntil([&] { return track.isCamPlaced; }, 600), 0);
        // The camera counts as placed when it is near its goal, not exactly on it, hence the
        // tolerance of about a tenth of a unit.
        EXPECT_LT(engine::Vec3::Distance(engine::Camera::main()->transform().position(),
                                         Vector3(0, 0, 5) + track.followDistance),
                  0.11f);
    }
}

}  // namespace
