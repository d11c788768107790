/*
 * Drives a LeverPhysic stage frame by frame and checks what holding a finger on the screen does to
 * the crowbar, the hinged part, the sound, the haptics and the stage's end. LoadLever builds the
 * scene and leaves the hinge and the stage component in `part` and `lever`, which the helpers
 * read, so it must run before them. After that a case presses or releases the finger, steps the
 * clock until a condition holds, and compares angles and times. Angles follow from 12 degrees
 * shared among the positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedStageFixture.h"
#include "core/PrefKeys.h"
#include "mechanics/LeverPhysic.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingHaptics.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using mechanics_testing::kFrame;

const Vector2 kFinger{540, 900};
constexpr float kRotationTolerance = 0.17f;  // degrees: rotations closer than this compare equal

// A door on its hinge with a crowbar at `positions` places along it; two crowbar levels, the
// second placed elsewhere in the scene until the level rule moves it onto the first.
class LeverPhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    // Sound and haptics are switched on in the preferences before a level loads, since the cases
    // below check clips and count pulses.
    LeverPhysicTest() {
        for (const char* key : {PrefKeys::sound, PrefKeys::haptic}) engine::PlayerPrefs::SetInt(key, 1);
    }

    // The tool level goes into the level data before LoadWith, so it is already there when the
    // stage starts. The builder returns the lever as the stage to run.
    void LoadLever(int positions, LeverDir direction, bool fallDown, int toolLevel = 0) {
        Data().physicLevels.leverLevel = toolLevel;
        LoadWith([=, this](GameObject& stage) {
            AddSoundPlayer();
            part = GameObject::Create("Door Hinge");
            part->transform().SetPosition({0, 1, 0});
            GameObject* door = GameObject::Create("Door", &part->transform());
            door->AddComponent<engine::BoxCollider>()->size = {0.1f, 1, 1.2f};
            // Half the door's 1.2 length away from the hinge, so the box spans z -1.2 to 0 and
            // swings about its edge.
            door->transform().SetLocalPosition({0, 0, -0.6f});
            // Held still at first; the drop is later recognised by this flag turning false.
            part->AddComponent<engine::Rigidbody>()->isKinematic = true;
            GameObject* holder = GameObject::Create("Lever", &stage.transform());
            lever = holder->AddComponent<LeverPhysic>();
            lever->Part = part;
            lever->Directions = direction;
            lever->FallDown = fallDown;
            GameObject* along = GameObject::Create("Positions", &part->transform());
            // Places step down 0.2 at a time in world space: y is 1.3, 1.1, 0.9 and so on.
            for (int i = 0; i < positions; ++i)
                GameObject::Create(std::to_string(i), &along->transform())
                    ->transform()
                    .SetPosition({0.1f, 1.3f - 0.2f * float(i), -1.1f});
            lever->LeverPositions = along;
            for (int level = 0; level < 2; ++level) {
                LeverLevelData record;
                record.meshObj = GameObject::Create(level == 0 ? "Crowbar" : "Pry Bar", &stage.transform());
                // The second crowbar starts one unit higher and at scale 2, so that taking over
                // the first one's placement is a visible change.
                record.meshObj->transform().SetLocalPosition({0, float(level), 0});
                record.meshObj->transform().SetLocalScale(Vector3(1.0f + float(level)));
                record.particleLever = GameObject::Create("Grit", &record.meshObj->transform());
                lever->leverLevelDatas.push_back(record);
            }
            return lever;
        });
    }

    // Euler x of the crowbar and the part, both as signed degrees.
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    float CrowbarX() const { return Signed(lever->LeverMesh->localEulerAngles().x); }
    float PartX() const { return Signed(part->transform().localEulerAngles().x); }
    // The index stays on the last position when that one finishes, so there only `done` tells that
    // it has turned. For earlier positions the index moving on is enough.
    bool Turned(int position) const {
        return lever->currentPositionID > position || (lever->currentPositionID == position && lever->done);
    }
    static bool EffectsPlaying() { return AudioManager::instance->audioSource->isPlaying(); }

    GameObject* part = nullptr;
    LeverPhysic* lever = nullptr;
};

TEST_F(LeverPhysicTest, EachPositionTurnsCrowbarAndPartByItsShareInASecondOfHolding) {
    LoadLever(4, LeverDir::up, false);
    // Turns on the stage's share of the progress bar. Without this call workRatio stays 0, as the
    // drop case below checks.
    lever->SetStageProgress(true);
    // 12 degrees over four positions.
    EXPECT_FLOAT_EQ(lever->angle, 3);
    harness.Press(kFinger);
    std::vector<float> progress;
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(lever->currentPositionID, position);
        EXPECT_TRUE(
            engine::Vec3::Approximately(lever->LeverMesh->position(), lever->poses[position]->position()))
            << "the crowbar jumps to its place";
        // Angles and time are read anew for each position, so each turn is judged alone and small
        // shortfalls do not add up.
        const float crowbar = CrowbarX(), door = PartX();
        const double from = engine::Time::timeAsDouble();
        ASSERT_GT(FramesUntil([&] { return Turned(position); }, 200), 0);
        EXPECT_NEAR(engine::Time::timeAsDouble() - from, 1.0, 2 * kFrame) << "a second of holding";
        // Rotations count as equal within about a sixth of a degree, so a turn ends that short.
        EXPECT_NEAR(CrowbarX(), crowbar - 3, kRotationTolerance);
        EXPECT_NEAR(PartX(), door + 3, kRotationTolerance);
        progress.push_back(lever->workRatio);
    }
    // Quarters have exact float values, so comparing for equality is fine here.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(LeverPhysicTest, LettingGoHalfWayStopsTheTurnAndTheSoundUntilTheFingerIsBack) {
    LoadLever(3, LeverDir::right, false);
    harness.Press(kFinger);
    // Half of the second that one position needs, so the turn is cut off midway.
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(lever->hold);
    EXPECT_TRUE(lever->ParticleLever->activeSelf());
    EXPECT_EQ(EffectClip(), "physic8") << "the creak";
    harness.Release();
    harness.Step();
    EXPECT_FALSE(lever->hold);
    EXPECT_FALSE(lever->ParticleLever->activeSelf());
    EXPECT_FALSE(EffectsPlaying()) << "stopped";
    // Taken after the frame that saw the release, so the second of waiting that follows must add
    // nothing.
    const engine::Quaternion stopped = part->transform().localRotation();
    harness.StepSeconds(1);
    EXPECT_TRUE(engine::Quat::Approximately(part->transform().localRotation(), stopped))
        << "no turn untouched";

    harness.Press(kFinger);
    harness.Step();
    EXPECT_TRUE(lever->hold);
    EXPECT_TRUE(EffectsPlaying());
    ASSERT_GT(FramesUntil([&] { return Turned(0); }, 60), 0) << "the other half a second finishes it";
    // LeverDir::right turns the part about y instead of x, and three positions give 12 / 3 = 4
    // degrees. The two half-second holds together make one full share.
    EXPECT_NEAR(Signed(part->transform().localEulerAngles().y), 4, kRotationTolerance);
}

TEST_F(LeverPhysicTest, AfterTheLastPositionThePartDropsOffIfItMayAndTheStageEnds) {
    // The scene is loaded afresh on each pass, which points `part` and `lever` at new objects.
    for (bool fallDown : {true, false}) {
        SCOPED_TRACE(fallDown);
        LoadLever(2, LeverDir::down, fallDown);
        // Baseline count, so that only pulses sent after this load are compared.
        const int pulses = services.haptics->PulseCount(engine::HapticPulse::RigidImpact);
        harness.Press(kFinger);
        ASSERT_GT(FramesUntil([&] { return lever->end; }, 200), 0);
        // `end` marks the snap, not the end of the stage; the stage itself must follow about 0.3 s
        // later.
        const double snapped = engine::Time::timeAsDouble();
        EXPECT_EQ(part->GetComponent<engine::Rigidbody>()->isKinematic, !fallDown);
        EXPECT_EQ(EffectClip(), "physic9") << "the snap";
        EXPECT_EQ(services.haptics->PulseCount(engine::HapticPulse::RigidImpact), pulses + 1);
        EXPECT_FALSE(Ended()) << "the snap is heard first";
        ASSERT_GE(SecondsUntilEnded(2), 0);
        EXPECT_NEAR(engine::Time::timeAsDouble() - snapped, 0.3, 2 * kFrame);
        EXPECT_EQ(Runner().stageName, "Lever");
        EXPECT_EQ(lever->workRatio, 0) << "no bar segment, no progress";
        harness.Release();
        // With fallDown the part has been falling since the snap. From rest alone, half a second
        // gives 0.5 * 9.81 * 0.25, about 1.2 units, well past the 0.5 asked for.
        const float y = part->transform().position().y;
        harness.StepSeconds(0.5f);
        if (fallDown)
            EXPECT_LT(part->transform().position().y, y - 0.5f) << "fell";
        else
            EXPECT_FLOAT_EQ(part->transform().position().y, y) << "stays in place";
    }
}

TEST_F(LeverPhysicTest, TwelveDegreesAreSharedInWholeDegreesAndPastTwelvePlacesNothingTurns) {
    // The share is 12 divided by the count with the remainder dropped: 5 places get 2 degrees, 7
    // get 1, and 13 get 0.
    const std::vector<std::pair<int, float>> shares = {{1, 12}, {3, 4},  {4, 3}, {5, 2},
                                                       {7, 1},  {12, 1}, {13, 0}};
    for (const auto& [positions, degrees] : shares)
        EXPECT_FLOAT_EQ(LeverPhysic::AngleFor(positions), degrees);
    // With a share of 0 there is nothing to turn, so `end` is already true after loading, with no
    // press. The index rests on the last of the 13 places, 12.
    LoadLever(13, LeverDir::up, false);
    EXPECT_TRUE(lever->end) << "every place finished at once, untouched";
    EXPECT_EQ(lever->currentPositionID, 12);
    EXPECT_NEAR(PartX(), 0, 1e-3f);
}

TEST_F(LeverPhysicTest, TheToolLevelPicksTheCrowbarAndEveryCrowbarSitsWhereTheFirstOneDoes) {
    for (int saved : {0, 1, 5}) {
        SCOPED_TRACE(saved);
        LoadLever(3, LeverDir::up, false, saved);
        // A saved level of 5 lies beyond the two crowbars and falls back to the last one, index 1.
        const int picked = saved == 0 ? 0 : 1;
        const LeverLevelData& chosen = lever->leverLevelDatas[picked];
        const LeverLevelData& other = lever->leverLevelDatas[1 - picked];
        EXPECT_EQ(lever->LeverMesh, &chosen.meshObj->transform());
        EXPECT_EQ(lever->ParticleLever, chosen.particleLever);
        EXPECT_TRUE(chosen.meshObj->activeSelf());
        EXPECT_FALSE(other.meshObj->activeSelf());
        // This one was built at scale 2. It must be 1 even when level 0 is picked, so the
        // alignment does not depend on which crowbar is in use.
        EXPECT_EQ(lever->leverLevelDatas[1].meshObj->transform().localScale(), Vector3(1))
            << "first one's scale";
    }
}

}  // namespace
