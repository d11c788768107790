#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/hud/LevelHud.h"
#include "core/stage/IScrewStage.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/ObjectPlacement.h"
#include "mechanics/ScrewPhysic.h"
#include "mechanics/Stand.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "support/LevelFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "ScrewLevel";

// A level of screw stages in a row (then a stand-in stage), each with its own screws in a line in
// front of the camera, driven along +z. The HUD is real, so the bar's segments can be read; the
// car stand is the level's Stand.
class ScrewPhysicTest : public game_testing::LevelFixture {
  protected:
    struct StagePlan {
        int screws = 4;
        bool bar = false;
        bool take = true;
        float wheelEffect = 0;
    };

    void Load(std::vector<StagePlan> plans, bool linkRuns = true, bool wheelBeforeFirst = false) {
        game_testing::TestLevel layout = level;
        layout.stages = {game_testing::TestLevel::Stage()};
        engine::SceneManager::Register(kScene, [this, layout, plans, linkRuns, wheelBeforeFirst] {
            Build(layout, plans, linkRuns, wheelBeforeFirst);
        });
        harness.Load(kScene);
        harness.Step();
    }

    ScrewPhysic& Stage(int i) const { return *stages_[i]; }
    bool Started(int i) const { return stages_[i]->started() && stages_[i]->gameObject()->activeSelf(); }
    bool Over(int i) const { return stages_[i]->started() && !stages_[i]->gameObject()->activeSelf(); }
    float BarFill(int segment) const { return LevelBar::instance->cloneBarValue[segment]->fillAmount(); }

    // Frames until stage i runs its screws (the runner's waits and camera included).
    void UntilStarted(int i) {
        ASSERT_GT(FramesUntil([&] { return Started(i); }, 600), 0);
    }
    void Hold() { harness.Press({540, 960}); }

    GameObject* standObject = nullptr;
    GameObject* wheel = nullptr;  // the previous stage's put part in the wheel form
    std::vector<std::vector<Transform*>> screws;

  private:
    void Build(const game_testing::TestLevel& layout, const std::vector<StagePlan>& plans, bool linkRuns,
               bool wheelBeforeFirst) {
        layout.Build();
        content::LevelHud::Options options;
        options.data = &Data();
        for (const StagePlan& plan : plans)
            if (plan.bar) options.icons.push_back(InfoImage::Screw);
        content::LevelHud::Build(options);
        standObject = GameObject::Create("Car Stand");
        standObject->AddComponent<Stand>();
        GameObject* part = GameObject::Create("Plate");  // what the screws fix
        GameObject* root = GameObject::Find("STAGES");
        StageManager& runner = *root->GetComponent<StageManager>();
        if (wheelBeforeFirst) {
            // The stage objects before: the second-last put the wheel on.
            GameObject::Create("Earlier Stage", &root->transform())->SetActive(false);
            GameObject* put = GameObject::Create("Wheel Put", &root->transform());
            put->SetActive(false);
            wheel = GameObject::Create("Wheel", &standObject->transform());
            wheel->transform().SetPosition({0, 2, -6});
            put->AddComponent<ObjectPlacement>()->PutCarParts = {wheel};
        }
        stages_.clear();
        screws.clear();
        for (size_t s = 0; s < plans.size(); ++s) {
            GameObject* stage = GameObject::Create("Screw Stage " + std::to_string(s), &root->transform());
            stage->SetActive(false);
            auto* screw = stage->AddComponent<ScrewPhysic>();
            screw->take = plans[s].take;
            screw->wheelEffect = plans[s].wheelEffect;
            screws.emplace_back();
            for (int i = 0; i < plans[s].screws; ++i) {
                GameObject* object = GameObject::Create("Screw " + std::to_string(i + 1), &part->transform());
                object->transform().SetPosition({0.3f * i - 0.6f, 2 + 0.2f * s, -6});
                object->AddComponent<engine::BoxCollider>()->size = Vector3(0.02f);
                if (plans[s].take) object->AddComponent<engine::Rigidbody>()->isKinematic = true;
                screw->Screws.push_back(&object->transform());
                screws.back().push_back(&object->transform());
            }
            stages_.push_back(screw);
            runner.stages.insert(runner.stages.begin() + static_cast<long>(s), stage);
            runner.stagesCamPos.insert(runner.stagesCamPos.begin() + static_cast<long>(s), nullptr);
            runner.progressBarNextStage.insert(runner.progressBarNextStage.begin() + static_cast<long>(s),
                                               plans[s].bar);
        }
        if (!linkRuns) return;
        for (size_t s = 0; s < plans.size();) {
            std::vector<ScrewPhysic*> run;
            for (IScrewStage* member : runner.GetScrewPhysics(static_cast<int>(s)))
                run.push_back(dynamic_cast<ScrewPhysic*>(member));
            for (ScrewPhysic* member : run) {
                member->screwFiziks = run;
                member->progressliScrew = run.back();
            }
            s += run.empty() ? 1 : run.size();
        }
    }

    std::vector<ScrewPhysic*> stages_;
};

// The run's count passes from stage to stage: 4, 4 and 5 screws, the third owning the segment.
TEST_F(ScrewPhysicTest, ARunOfThreeStagesFillsItsSharedSegmentScrewByScrew) {
    Load({{4, false}, {4, false}, {5, true}});
    const float expected[] = {4 / 13.0f, 8 / 13.0f, 1};
    Hold();
    float last = 0;
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        UntilStarted(s);
        EXPECT_FLOAT_EQ(Stage(s).totalVida, 13);
        bool rising = true;
        while (!Stage(s).finished()) {
            harness.Step();
            rising = rising && BarFill(0) >= last;
            last = BarFill(0);
            ASSERT_LT(engine::Time::frameCount(), 20000);
        }
        EXPECT_TRUE(rising);
        EXPECT_NEAR(BarFill(0), expected[s], 1e-5);
        EXPECT_FLOAT_EQ(Stage(s).currentVida, expected[s] * 13);
    }
    for (int s = 0; s < 2; ++s) EXPECT_FLOAT_EQ(Stage(s).currentVida, 0) << "handed on";
}

TEST_F(ScrewPhysicTest, TheBarMovesWithinATurningScrewNotOnlyWhenItIsDone) {
    Load({{2, true}});
    UntilStarted(0);
    Hold();
    harness.Step(20);  // half a screw's travel
    EXPECT_NEAR(BarFill(0), 0.25f, 0.02f);
}

// Each screw travels 0.2 along its own axis in 0.67 s of holding, turning 15 degrees a frame,
// in list order; lifting the finger stops it where it is.
TEST_F(ScrewPhysicTest, ScrewsTravelTheirDistanceInOrderOnlyWhileTheFingerIsHeld) {
    Load({{3, true}});
    UntilStarted(0);
    std::vector<Vector3> start;
    for (Transform* s : screws[0]) start.push_back(s->position());
    const Vector3 axis = screws[0][0]->forward();
    GameObject::Destroy(screws[0][0]->gameObject()->GetComponent<engine::Rigidbody>());  // no drop here
    harness.Step(10);
    EXPECT_EQ(screws[0][0]->position(), start[0]) << "nothing moves without a finger";

    Hold();
    harness.Step(20);
    const float half = glm::length(screws[0][0]->position() - start[0]);
    EXPECT_NEAR(half, 0.1f, 0.01f);
    EXPECT_EQ(screws[0][1]->position(), start[1]) << "the next screw waits its turn";
    harness.Release();
    harness.Step(15);
    EXPECT_FLOAT_EQ(glm::length(screws[0][0]->position() - start[0]), half) << "paused where it was";
    EXPECT_EQ(Stage(0).currentObjectID, 0);

    Hold();
    int turning = 0;
    for (int frame = 0; frame < 22; ++frame) {
        Vector3 before = screws[0][0]->position();
        harness.Step();
        turning += screws[0][0]->position() != before;
    }
    EXPECT_EQ(Stage(0).currentObjectID, 1);
    EXPECT_TRUE(engine::Vec3::Approximately(screws[0][0]->position(), start[0] - axis * ScrewPhysic::kTravel))
        << "a removed screw comes out against its axis";
    // 15 degrees about its own axis for every frame it moved.
    int frames = turning + static_cast<int>(std::lround(half / (0.3f * kFrame)));
    EXPECT_NEAR(engine::Quat::Angle(screws[0][0]->rotation(), engine::Quat::Euler(0, 0, 15.0f * frames)), 0,
                0.5f);
    EXPECT_EQ(screws[0][1]->position(), start[1]) << "the screwdriver glides over first";
    ASSERT_GT(FramesUntil([&] { return screws[0][1]->position() != start[1]; }, 120), 0);
    EXPECT_TRUE(engine::Vec3::Approximately(Stage(0).transform().position(), screws[0][1]->position()))
        << "the screwdriver sits on the screw it turns";
}

TEST_F(ScrewPhysicTest, RemovedScrewsDropFlyAtTheCameraAndVanishBeforeTheStageEnds) {
    Load({{2, true}});
    UntilStarted(0);
    Hold();
    ASSERT_GT(FramesUntil([&] { return Stage(0).currentObjectID == 1; }, 200), 0);
    EXPECT_FALSE(screws[0][0]->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic)
        << "out: it drops";
    EXPECT_TRUE(screws[0][1]->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
    ASSERT_GT(FramesUntil([&] { return Stage(0).finished(); }, 200), 0);
    const double done = engine::Time::timeAsDouble();
    ASSERT_GT(FramesUntil([&] { return Over(0); }, 200), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - done, 1.0, 2 * kFrame);
    EXPECT_TRUE(Stage(0).Screws[0] == nullptr && Stage(0).Screws[1] == nullptr) << "destroyed";
    EXPECT_EQ(Runner().stageName, "Screw");
}

TEST_F(ScrewPhysicTest, FlyingScrewsHeadForTheCameraOnlyFromHalfASecond) {
    Load({{1, true}});
    UntilStarted(0);
    Hold();
    ASSERT_GT(FramesUntil([&] { return Stage(0).finished(); }, 200), 0);
    harness.Release();
    Transform* screw = screws[0][0];
    screw->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic = true;  // no fall: just the flight
    const Vector3 camera = game_testing::TestLevel::Camera()->transform().position();
    const float before = glm::distance(screw->position(), camera);
    harness.StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(glm::distance(screw->position(), camera), before);
    harness.StepSeconds(0.3f);
    EXPECT_LT(glm::distance(screw->position(), camera), before - 0.5f);
}

// Fitting: the new screws wait hidden from level start, show when their stage begins, go in along
// their axis and stay there when the stage ends 0.3 s after the last.
TEST_F(ScrewPhysicTest, FittedScrewsAppearAtTheStageStartAndStay) {
    Load({{2, true, false}});
    for (Transform* s : screws[0]) EXPECT_FALSE(s->gameObject()->activeSelf()) << "hidden before";
    UntilStarted(0);
    for (Transform* s : screws[0]) EXPECT_TRUE(s->gameObject()->activeSelf());
    const Vector3 start = screws[0][1]->position();
    Hold();
    ASSERT_GT(FramesUntil([&] { return Stage(0).finished(); }, 300), 0);
    const double done = engine::Time::timeAsDouble();
    ASSERT_GT(FramesUntil([&] { return Over(0); }, 200), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - done, 0.3, 2 * kFrame);
    harness.StepSeconds(1);
    EXPECT_TRUE(engine::Vec3::Approximately(screws[0][1]->position(),
                                            start + screws[0][1]->forward() * ScrewPhysic::kTravel))
        << "driven in and left there";
    EXPECT_TRUE(screws[0][1]->gameObject()->activeInHierarchy());
}

TEST_F(ScrewPhysicTest, LevelStartHandsEveryStagesScrewsToTheStandAndHidesOnlyThoseToBeFitted) {
    Load({{2, true, true}, {3, true, false}});
    for (size_t s = 0; s < screws.size(); ++s)
        for (Transform* screw : screws[s]) {
            EXPECT_EQ(screw->parent(), &standObject->transform());
            EXPECT_EQ(screw->gameObject()->activeSelf(), s == 0) << "stage " << s;
        }
}

// The run is read from the stage list: other stages are passed over, and it stops after the first
// member owning a segment.
TEST_F(ScrewPhysicTest, GetScrewPhysicsListsTheRunUpToItsSegmentOwner) {
    Load({{1, false}, {1, false}, {1, true}, {1, true}}, false);
    StageManager& runner = Runner();
    // A stage of another kind between the members.
    runner.stages.insert(runner.stages.begin() + 1, game_testing::TestLevel::StageObject(4));
    runner.progressBarNextStage.insert(runner.progressBarNextStage.begin() + 1, true);
    auto names = [&](int from) {
        std::string text;
        for (IScrewStage* s : runner.GetScrewPhysics(from))
            text += dynamic_cast<ScrewPhysic*>(s)->gameObject()->name.back();
        return text;
    };
    EXPECT_EQ(names(0), "012");
    EXPECT_EQ(names(2), "12");
    EXPECT_EQ(names(4), "3");
    EXPECT_EQ(names(5), "");
    EXPECT_EQ(names(-3), "012");
}

// Sound where the scene data is incomplete: a stage in no run still fills its own segment, and a
// run whose owner has no segment fills none (not segment 0, which belongs to another stage).
TEST_F(ScrewPhysicTest, UnlinkedStagesCountAloneAndAnOwnerWithoutSegmentWritesNone) {
    Load({{2, true}}, false);
    UntilStarted(0);
    Hold();
    harness.Step(45);
    EXPECT_NEAR(BarFill(0), 0.5f, 1e-5);

    Load({{1, true}, {2, false}}, false);
    Stage(1).progressliScrew = &Stage(1);
    UntilStarted(0);
    Hold();
    UntilStarted(1);
    const float first = BarFill(0);
    harness.Step(60);
    EXPECT_EQ(BarFill(0), first);
}

// Five nuts: the wheel turns one way for the first two and back for the last three; the wheel is
// the part the stage before put on, hung on a pivot under the stand with the nuts.
TEST_F(ScrewPhysicTest, TheWheelFormTurnsThePutWheelOneWayThenTheOther) {
    Load({{5, true, false, 2}}, true, true);
    UntilStarted(0);
    Transform* pivot = wheel->transform().parent();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->gameObject()->name, "pivotWheel");
    EXPECT_EQ(pivot->parent(), &standObject->transform());
    for (Transform* nut : screws[0]) EXPECT_EQ(nut->parent(), pivot);
    Hold();
    std::vector<float> turnPerNut;
    for (int nut = 0; nut < 5; ++nut) {
        const float before = pivot->localEulerAngles().z;
        ASSERT_GT(FramesUntil([&] { return Stage(0).currentObjectID > nut; }, 300), 0);
        float turned = pivot->localEulerAngles().z - before;
        turnPerNut.push_back(std::remainder(turned, 360.0f));
    }
    for (int nut = 0; nut < 5; ++nut) EXPECT_NEAR(turnPerNut[nut], nut < 2 ? 80 : -80, 4) << "nut " << nut;
}

}  // namespace
