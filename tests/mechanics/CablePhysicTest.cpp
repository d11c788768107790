#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptedStageFixture.h"
#include "mechanics/CablePhysic.h"
#include "mechanics/CablePin.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kHeadLayer = 12;
constexpr int kSurfaceLayer = 14;
constexpr int kCables = 3;

// Three cables seen from straight above: the heads in a row in the middle, the sockets on the
// right (x = 1.5), the terminals on the left, all on a floor the heads slide on.
class CablePhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    void Load() {
        LoadWith([this](GameObject& stage) -> engine::Component* {
            Transform* camera = &game_testing::TestLevel::Camera()->transform();
            camera->SetPositionAndRotation({0, 6, 0}, engine::Quat::Euler(90, 0, 0));
            GameObject* floor = GameObject::Create("Floor");
            floor->SetLayer(kSurfaceLayer);
            floor->AddComponent<engine::BoxCollider>()->size = {8, 0.01f, 8};
            GameObject* battery = GameObject::Create("Battery");
            GameObject* engineBlock = GameObject::Create("Engine");
            cable = stage.AddComponent<CablePhysic>();
            cable->Battery = battery;
            cable->Engine = engineBlock;
            cable->cableLayer = 1 << kHeadLayer;
            cable->cableMoveLayer = 1 << kSurfaceLayer;
            cable->smokePs = GameObject::Create("Smoke")->AddComponent<engine::ParticleSystem>();
            cable->smokePs->main.playOnAwake = false;
            cable->boltPS = GameObject::Create("Spark")->AddComponent<engine::ParticleSystem>();
            cable->boltPS->main.playOnAwake = false;
            for (int k = 0; k < kCables; ++k) {
                const float z = 1.2f * (k - 1);
                GameObject* socket =
                    GameObject::Create("Socket " + std::to_string(k + 1), &battery->transform());
                socket->transform().SetPosition({1.5f, 0.05f, z});
                socket->AddComponent<engine::BoxCollider>()->size = Vector3(0.5f);
                GameObject::Create("Terminal", &engineBlock->transform())
                    ->transform()
                    .SetPosition({-1.5f, 0, z});
                GameObject* head = GameObject::Create("Head " + std::to_string(k + 1), &stage.transform());
                head->SetLayer(kHeadLayer);
                head->transform().SetPosition({-0.3f, 0.05f, z});
                head->AddComponent<engine::BoxCollider>()->size = Vector3(0.3f);
                auto* pin = head->AddComponent<CablePin>();
                pin->pinNo = k + 1;
                GameObject::Create("Look", &head->transform())->AddComponent<engine::MeshRenderer>();
                cable->caplePinTouchables.push_back(pin);
                cable->randomPos.push_back(&GameObject::Create("Spot", &stage.transform())->transform());
                cable->engineCables.push_back(&GameObject::Create("End", &stage.transform())->transform());
                cable->pointMats.push_back(std::make_shared<engine::Material>());
                cable->pointMatsTrans.push_back(std::make_shared<engine::Material>());
            }
            return cable;
        });
    }

    static Vector2 Screen(const Transform& t) {
        Vector3 p = engine::Camera::main()->WorldToScreenPoint(t.position());
        return {p.x, p.y};
    }
    Transform& Head(int n) const { return cable->caplePinTouchables[n - 1]->transform(); }
    CablePinStatus Status(int n) const { return cable->caplePinTouchables[n - 1]->pinStatus; }
    Transform& Socket(int n) const { return *cable->Battery->transform().GetChild(n - 1); }
    const engine::Material* LookOf(int n) const {
        return Head(n).GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial.get();
    }

    // Picks head `head` up and drags it so that the drop point (finger + offset) comes to `to`.
    void DragTo(int head, Vector2 to, bool release = true) {
        harness.Press(Screen(Head(head)));
        harness.Step();
        const Vector2 finger = to - cable->deltaFinger;
        for (int i = 1; i <= 10; ++i) {
            harness.MoveTo(Screen(Head(head)) + (finger - Screen(Head(head))) * (i / 10.0f));
            harness.Step();
        }
        harness.MoveTo(finger);
        harness.Step();
        if (!release) return;
        harness.Release();
        harness.Step();
    }
    void Plug(int head, int socket) { DragTo(head, Screen(Socket(socket))); }

    CablePhysic* cable = nullptr;
};

TEST_F(CablePhysicTest, StartNumbersTheSocketsAndPutsTheEndsOnTheTerminals) {
    Load();
    ASSERT_EQ(cable->cables.size(), 3u);
    for (int k = 0; k < kCables; ++k) {
        EXPECT_EQ(cable->cables[k]->pinNo, k + 1);
        EXPECT_EQ(Socket(k + 1).gameObject()->layer(), CablePhysic::kSocketLayer);
        EXPECT_EQ(cable->engineCables[k]->position(), cable->Engine->transform().GetChild(k)->position());
    }
    EXPECT_EQ(cable->cablePins.size(), 3u) << "the heads below the stage";
}

TEST_F(CablePhysicTest, TheShuffleDealsTheHeadsTheirOwnStartSpotsInAnotherOrderEachPlay) {
    std::set<std::vector<float>> layouts;
    for (int play = 0; play < 6; ++play) {
        engine::Random::InitState(100 + play);
        Load();
        std::vector<float> z;
        std::set<float> spots;
        for (int n = 1; n <= kCables; ++n) {
            z.push_back(Head(n).position().z);
            spots.insert(Head(n).position().z);
        }
        EXPECT_EQ(spots, (std::set<float>{-1.2f, 0, 1.2f})) << "the same spots, each taken once";
        layouts.insert(z);
    }
    EXPECT_GT(layouts.size(), 1u);
}

// Solid over its own socket, see-through over any other; pinned right on its own.
TEST_F(CablePhysicTest, AHeadShowsSolidOnlyOverItsOwnSocketAndPinsThere) {
    Load();
    DragTo(2, Screen(Socket(1)), false);
    EXPECT_EQ(LookOf(2), cable->pointMatsTrans[1].get());
    DragTo(2, Screen(Socket(2)), false);
    EXPECT_EQ(LookOf(2), cable->pointMats[1].get());
    harness.Release();
    harness.Step();
    EXPECT_EQ(Status(2), CablePinStatus::PinnedCorrect);
    EXPECT_TRUE(engine::Vec3::Approximately(Head(2).position(), Socket(2).position()));
    EXPECT_EQ(cable->selectedCable, nullptr);
}

// All pinned, one wrong: the battery smokes; the wrong head moved to its own socket stops the smoke
// and the stage ends 0.7 s after the last right pin.
TEST_F(CablePhysicTest, AWrongPinSmokesUntilPutRightThenTheStageEndsAfterSevenTenths) {
    Load();
    Plug(1, 1);
    Plug(3, 1);
    EXPECT_EQ(Status(3), CablePinStatus::PinnedWrong);
    EXPECT_FALSE(cable->smokePs->isPlaying()) << "not every head is pinned yet";
    Plug(2, 2);
    EXPECT_TRUE(cable->smokePs->isPlaying());
    harness.StepSeconds(1);
    EXPECT_FALSE(Ended());

    // Held by their transforms: once every head is right the stage takes the heads' pins off.
    Transform& firstHead = Head(1);
    Transform& thirdHead = Head(3);
    firstHead.gameObject()->SetLayer(0);  // under head 3 on the same socket: the finger takes the top one
    DragTo(3, Screen(Socket(3)));
    firstHead.gameObject()->SetLayer(kHeadLayer);
    EXPECT_EQ(thirdHead.gameObject()->GetComponent<CablePin>(), nullptr) << "every head pinned right";
    const double pinned = engine::Time::timeAsDouble();
    EXPECT_FALSE(cable->smokePs->isPlaying());
    ASSERT_GT(FramesUntil([] { return Ended(); }, 120), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - pinned, CablePhysic::kEndDelay, 2 * mechanics_testing::kFrame);
}

TEST_F(CablePhysicTest, AHeadDroppedNowhereIsNotTouchedAndStaysWhereItWasDragged) {
    Load();
    DragTo(1, {540, 700});
    EXPECT_EQ(Status(1), CablePinStatus::NotTouched);
    EXPECT_EQ(cable->selectedCable, nullptr);
    EXPECT_NEAR(Screen(Head(1)).y, 700, 3);
    harness.StepSeconds(1);
    EXPECT_FALSE(Ended());
}

// Lifted off a socket and let go at once: nothing happens, the head stays held, and the next drag
// that does not start on another head carries it on.
TEST_F(CablePhysicTest, ALiftedHeadMustLeaveTheSocketBeforeItCanBeDroppedAgain) {
    Load();
    Plug(1, 2);
    ASSERT_EQ(Status(1), CablePinStatus::PinnedWrong);
    harness.Press(Screen(Head(1)));
    harness.Step();
    EXPECT_TRUE(cable->cannotSit);
    EXPECT_EQ(Status(1), CablePinStatus::NotTouched);
    harness.Release();
    harness.Step();
    EXPECT_EQ(cable->selectedCable, &Head(1)) << "still held";
    const Vector2 away(540, 700);
    harness.Press(away);  // empty floor
    harness.Step();
    harness.MoveTo(away - cable->deltaFinger);
    harness.Step();
    EXPECT_NEAR(Screen(Head(1)).y, 700, 3) << "carried to the new drop point";
    EXPECT_FALSE(cable->cannotSit) << "off the socket it may be dropped";
    harness.Release();
    harness.Step();
    EXPECT_EQ(cable->selectedCable, nullptr);
}

// A wrong head taken off its socket and dropped on the floor leaves a battery that no longer smokes.
TEST_F(CablePhysicTest, TakingTheWrongHeadOffStopsTheSmoke) {
    Load();
    Plug(1, 2);
    Plug(2, 1);
    Plug(3, 3);
    ASSERT_TRUE(cable->smokePs->isPlaying());
    DragTo(1, {540, 700});
    EXPECT_FALSE(cable->smokePs->isPlaying());
}

}  // namespace
