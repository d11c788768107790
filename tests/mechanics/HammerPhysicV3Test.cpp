/*
 * Plays a hammer stage with a scripted finger and checks what each blow does to the part, the
 * counters, the marker, the sound and the haptics. A test builds the scene with LoadHammer, turns
 * a point on the part into a finger position with FingerFor, then presses, moves or releases and
 * steps frames until the hammer reaches the wanted state. The scene must be loaded first, because
 * the helpers read the hammer and part pointers that loading fills in. Waits are capped in frames,
 * so a blow that does not come fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedStageFixture.h"
#include "core/PrefKeys.h"
#include "mechanics/HammerPhysicV3.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingHaptics.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/Primitives.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kMoveAreaLayer = 9;
const Vector3 kPartAt{0, 1, 0};
// Used as the scale of a cube mesh. The depth of 1 puts the near face 0.5 in front of the part's
// centre, and the height of 0.5 makes the centre rest 0.25 above the floor.
const Vector3 kPartSize{3, 0.5f, 1};

// A hammer rig as a level scene holds it: the part on a floor, seen by the level camera from
// -z; the holder with two hammer levels (hammer, pivot, effect), the move area, the side guides
// and their marker.
class HammerPhysicV3Test : public mechanics_testing::ScriptedStageFixture {
  protected:
    // Both settings are on before any stage loads, since the tests identify a blow by its effect
    // clip and by its heavy haptic pulse.
    HammerPhysicV3Test() {
        for (const char* key : {PrefKeys::sound, PrefKeys::haptic}) engine::PlayerPrefs::SetInt(key, 1);
    }

    // The saved tool level is written before the stage is built, so that the hammer finds it when
    // it starts. Each call replaces `part` and `hammer`; pointers kept from an earlier load must
    // not be used after it.
    void LoadHammer(HammerType type, int hitCount, int toolLevel = 0, bool facingBackward = false) {
        Data().physicLevels.hammerLevel = toolLevel;
        LoadWith([=, this](GameObject& stage) {
            AddSoundPlayer();
            GameObject* floor = GameObject::Create("Floor");
            floor->AddComponent<engine::BoxCollider>()->size = {20, 0.2f, 20};
            // A box 0.2 high centred at -0.1 has its top at y = 0, which the resting height of the
            // fallen part is measured from.
            floor->transform().SetPosition({0, -0.1f, 0});
            part = GameObject::Create("Bumper");
            part->transform().SetPosition(kPartAt);
            auto* mesh = part->AddComponent<engine::MeshCollider>();
            mesh->sharedMesh = engine::Primitives::Cube();
            part->transform().SetLocalScale(kPartSize);

            GameObject* holder = GameObject::Create("Holder", &stage.transform());
            hammer = holder->AddComponent<HammerPhysicV3>();
            hammer->hitYapilcakObje = &part->transform();
            hammer->hammerType = type;
            hammer->hitCount = hitCount;
            hammer->hitPower = 0.02f;
            hammer->sphereCastRadius = 0.1f;
            hammer->positionOffset = Vector3(0);
            // All layers except the move area's: the mask has every bit set but bit 9, so the
            // large thin box that guides the hammer is not taken for something to hit.
            hammer->hitObjLayer = ~(1 << kMoveAreaLayer);
            // Two records, so index 1 is the last one and a saved level above it has something to
            // be clamped to.
            for (int level = 0; level < 2; ++level) {
                HammerLevelData record;
                GameObject* model =
                    GameObject::Create("Hammer " + std::to_string(level), &holder->transform());
                record.hammerObj = &model->transform();
                GameObject* pivot = GameObject::Create("Pivot", &model->transform());
                pivot->transform().SetLocalEulerAngles({-50, 0, 0});
                record.hammerPivot = &pivot->transform();
                record.meshObj = GameObject::Create("Mesh", &pivot->transform());
                record.hammerEffect = GameObject::Create("Effect", &model->transform());
                hammer->hammerLevelDatas.push_back(record);
            }
            GameObject* area = GameObject::Create("Move Area", &stage.transform());
            area->SetLayer(kMoveAreaLayer);
            area->AddComponent<engine::BoxCollider>()->size = {30, 30, 0.02f};
            hammer->hammerMoveArea = &area->transform();
            hammer->right = &GameObject::Create("Right", &stage.transform())->transform();
            hammer->left = &GameObject::Create("Left", &stage.transform())->transform();
            GameObject* marker = GameObject::Create("Marker", &stage.transform());
            marker->SetActive(false);
            hammer->okObject = &marker->transform();
            GameObject* view = GameObject::Create("CamPos", &stage.transform());
            // Both views look at the part from ten units away. Moving the view to +z makes the
            // part's +z face the near one and swaps screen left and right.
            view->transform().SetPosition(facingBackward ? Vector3(0, 2, 10) : Vector3(0, 2, -10));
            view->transform().LookAt(kPartAt);
            hammer->camPos = &view->transform();
            return hammer;
        });
    }

    // The finger that puts the hammer's aim on this point of the part's near face.
    Vector2 FingerFor(float x) const {
        // Works backwards from the aim: the point on the near face is projected to the screen,
        // then fingerOffset is taken off its height, because the hammer aims at a point shifted
        // from the finger by that amount.
        Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, kPartAt.y, hammer->NearFaceDepth()});
        return {screen.x, screen.y - hammer->fingerOffset};
    }
    // The part reaches from -1.5 to 1.5 in x, so 0.9 and -0.9 lie well inside its two halves and
    // -6 is clear of it.
    static constexpr float kRight = 0.9f, kLeft = -0.9f, kMiss = -6;

    // Holds the finger until `strikes` more blows landed (counted or not), then lifts it.
    void Strike(float x, int strikes) {
        harness.Press(FingerFor(x));
        for (int landed = 0; landed < strikes;) {
            int before = Landed();
            // A failed ASSERT here returns from Strike only, and the calling test carries on with
            // its next statement.
            ASSERT_GT(FramesUntil([&] { return Landed() > before; }, 300), 0) << "no blow landed";
            landed += Landed() - before;
        }
        harness.Release();
        // Thirty frames without a finger let the lift play out, so the next Strike opens with a
        // fresh touch.
        harness.Step(30);
    }
    // A two-sided part needs the sum of the side counts, since currentHitCount stops rising once a
    // half is full. After six right blows of ten the sides give 6 while currentHitCount stays at
    // 5, and a Strike waiting on the latter would time out.
    int Landed() const {
        return hammer->hammerType == HammerType::OneSide ? hammer->currentHitCount
                                                         : hammer->leftHitCount + hammer->rightHitCount;
    }
    int HeavyPulses() const { return services.haptics->PulseCount(engine::HapticPulse::HeavyImpact); }
    bool MarkerAt(const Transform* anchor) const {
        return hammer->okObject->gameObject()->activeSelf() &&
               engine::Vec3::Distance(hammer->okObject->position(), anchor->position()) < 1e-4f;
    }

    GameObject* part = nullptr;
    HammerPhysicV3* hammer = nullptr;
};

TEST_F(HammerPhysicV3Test, BlowsCountOnlyWhileTheAimIsOnThePart) {
    LoadHammer(HammerType::OneSide, 4);
    // The holder starts facing the part, so the first touch may strike before the hammer has
    // slid away; once it aims beside the part, nothing more lands.
    harness.Press(FingerFor(kMiss));
    harness.StepSeconds(1);
    // Baselines taken after a second of settling, so a blow that landed on the first touch does
    // not upset the checks below.
    const int beside = hammer->currentHitCount;
    const int pulses = HeavyPulses();
    harness.StepSeconds(2);
    EXPECT_EQ(hammer->status, HammerStatus::Idle) << "held, but aiming beside the part";
    EXPECT_EQ(hammer->currentHitCount, beside);
    EXPECT_EQ(HeavyPulses(), pulses);
    const float top = part->transform().position().y;

    harness.MoveTo(FingerFor(0));
    ASSERT_GT(FramesUntil([&] { return hammer->currentHitCount == beside + 1; }, 120), 0);
    EXPECT_EQ(EffectClip(), "physic7") << "a counted blow plays the full strike";
    EXPECT_EQ(HeavyPulses(), pulses + 1);
    EXPECT_NEAR(part->transform().position().y, top - 0.02f, 1e-4f) << "driven down by hitPower";
    EXPECT_FALSE(hammer->outline()->enabled()) << "the highlight goes at the first blow";
    EXPECT_TRUE(hammer->hammerEffect->activeSelf());
    EXPECT_EQ(hammer->workRatio, 0) << "a stage without a bar segment reports nothing";
}

TEST_F(HammerPhysicV3Test, TwoSidedPartSplitsTheBlowsAndTheMarkerShowsTheOpenHalf) {
    // Ten blows means five a side. Each counted blow tilts the part by one degree, to the right or
    // back to the left, so the angle shows the balance between the sides.
    LoadHammer(HammerType::TwoSide, 10);
    hammer->SetStageProgress(true);
    // Seen from -z, world +x is the screen's right: right-side blows tilt about +z.
    const engine::Quaternion level = part->transform().rotation();
    Strike(kRight, 5);
    EXPECT_EQ(hammer->rightHitCount, 5);
    EXPECT_EQ(hammer->currentHitCount, 5);
    EXPECT_FLOAT_EQ(hammer->workRatio, 0.5f);
    EXPECT_NEAR(engine::Quat::Angle(level, part->transform().rotation()), 5, 1e-2f);
    EXPECT_TRUE(MarkerAt(hammer->left)) << "the right half is full: the marker points left";

    Strike(kRight, 1);
    EXPECT_EQ(hammer->rightHitCount, 6) << "the side count still rises";
    EXPECT_EQ(hammer->currentHitCount, 5) << "a sixth right blow does not count";
    EXPECT_EQ(EffectClip(), "physic6");

    Strike(kLeft, 1);
    EXPECT_EQ(hammer->currentHitCount, 6);
    EXPECT_FALSE(hammer->okObject->gameObject()->activeSelf()) << "gone at the first left blow";
    Strike(kLeft, 3);
    EXPECT_EQ(hammer->currentHitCount, 9);
    // Five degrees to the right less four counted left blows leaves one.
    EXPECT_NEAR(engine::Quat::Angle(level, part->transform().rotation()), 1, 1e-2f) << "tilted back";
    // Nine of ten blows have counted, so the part is still fixed; the tenth sets hitOkey.
    EXPECT_EQ(part->GetComponent<engine::Rigidbody>(), nullptr);
    Strike(kLeft, 1);
    EXPECT_TRUE(hammer->hitOkey);
}

TEST_F(HammerPhysicV3Test, TheLastBlowHandsThePartToPhysicsOnceAndItComesToRestOnTheFloor) {
    LoadHammer(HammerType::OneSide, 3);
    // The finger stays down until the stage has ended, so the hammer could strike again after the
    // last blow; the single Rigidbody checked below shows that the handover is not repeated.
    harness.Press(FingerFor(0));
    ASSERT_GT(FramesUntil([&] { return hammer->currentHitCount == 2; }, 300), 0);
    EXPECT_EQ(part->GetComponent<engine::Rigidbody>(), nullptr) << "still fixed before the last blow";
    ASSERT_GT(FramesUntil([&] { return hammer->hitOkey; }, 300), 0);
    EXPECT_TRUE(part->GetComponent<engine::MeshCollider>()->convex);
    EXPECT_FALSE(Ended()) << "the stage waits for the return swing";
    ASSERT_GE(SecondsUntilEnded(3), 0);
    EXPECT_EQ(Runner().stageName, "Hammer");
    harness.Release();

    EXPECT_EQ(part->GetComponents<engine::Rigidbody>().size(), 1u);
    harness.StepSeconds(4);
    auto* body = part->GetComponent<engine::Rigidbody>();
    EXPECT_LT(engine::Vec3::Magnitude(body->velocity()), 0.05f) << "at rest";
    EXPECT_NEAR(part->transform().position().y, kPartSize.y * 0.5f, 0.03f) << "lying on the floor";
}

TEST_F(HammerPhysicV3Test, AReleaseMidBlowCancelsItAndANewTouchMustBeHeldFirst) {
    LoadHammer(HammerType::OneSide, 4);
    harness.Press(FingerFor(0));
    // Hitting begins before contact, which leaves room to lift the finger while the count is still
    // 0.
    ASSERT_GT(FramesUntil([&] { return hammer->status == HammerStatus::Hitting; }, 60), 0);
    harness.Release();
    harness.StepSeconds(1);
    EXPECT_EQ(hammer->currentHitCount, 0) << "no contact";
    EXPECT_EQ(hammer->status, HammerStatus::OffTouch);
    EXPECT_TRUE(engine::Vec3::Distance(hammer->hammerObj->localPosition(), hammer->startPoint) < 0.1f);

    harness.Press(FingerFor(0));
    harness.Step();  // the touch begins: still off
    EXPECT_EQ(hammer->status, HammerStatus::OffTouch);
    harness.Step();
    EXPECT_EQ(hammer->status, HammerStatus::Idle);
}

// Lifting the finger while the hammer idles after a blow must not leave it aiming and striking
// on its own.
TEST_F(HammerPhysicV3Test, NoBlowLandsOnceTheFingerIsUp) {
    LoadHammer(HammerType::OneSide, 10);
    harness.Press(FingerFor(kMiss));
    harness.Step(5);
    harness.MoveTo(FingerFor(0));
    ASSERT_GT(FramesUntil([&] { return hammer->currentHitCount == 1; }, 120), 0);
    // With the aim beside the part the hammer stays Idle after its return swing instead of
    // starting another blow, which gives the release below the state it needs.
    harness.MoveTo(FingerFor(kMiss));  // the holder slides away during the return swing
    ASSERT_GT(FramesUntil([&] { return hammer->status == HammerStatus::Idle; }, 120), 0);
    harness.Step(3);
    ASSERT_EQ(hammer->status, HammerStatus::Idle) << "aiming beside the part";
    harness.Release();
    harness.StepSeconds(3);
    EXPECT_EQ(hammer->currentHitCount, 1);
    EXPECT_EQ(hammer->status, HammerStatus::OffTouch);
}

TEST_F(HammerPhysicV3Test, ToolLevelPicksTheHammerAndABackwardViewSwapsDepthAndTilt) {
    struct Case {
        int saved;
        bool backward;
        // Index of the expected record. Saved level 3 is past the end and falls back to record 1.
        int record;
    } cases[] = {{0, false, 0}, {1, true, 1}, {3, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        LoadHammer(HammerType::TwoSide, 10, c.saved, c.backward);
        EXPECT_EQ(hammer->hammerObj, hammer->hammerLevelDatas[c.record].hammerObj);
        EXPECT_TRUE(hammer->hammerObj->gameObject()->activeSelf());
        EXPECT_FALSE(hammer->hammerLevelDatas[1 - c.record].hammerObj->gameObject()->activeSelf());
        const float nearZ = c.backward ? kPartAt.z + 0.5f : kPartAt.z - 0.5f;
        EXPECT_NEAR(hammer->NearFaceDepth(), nearZ, 1e-4f);
        // The strike goes 0.15 past the near face, away from the camera: -0.5 becomes -0.35 from
        // the front, and 0.5 becomes 0.35 from behind.
        EXPECT_NEAR(hammer->DefaultStrikeDepth(), nearZ + (c.backward ? -0.15f : 0.15f), 1e-4f);
        EXPECT_EQ(hammer->RightTiltAxis(), Vector3(0, 0, c.backward ? -1 : 1));
        EXPECT_EQ(hammer->LeftTiltAxis(), -hammer->RightTiltAxis());
    }
}

}  // namespace
