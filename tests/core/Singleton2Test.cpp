/*
 * Checks a base class that holds one component of a type as the shared instance and removes the
 * object of a later one. The registered scene is empty, so the rigs come from the tests alone and
 * loading it shows which of them outlive a scene change.
 */
#include <gtest/gtest.h>

#include "core/Singleton2.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/SceneManager.h"

namespace {

class CameraRig : public Singleton2<CameraRig> {
  public:
    int awakeSingletonRuns = 0;

  protected:
    void AwakeSingleton() override { ++awakeSingletonRuns; }
};

TEST(Singleton2Test, TheFirstInstanceStaysAndASecondRemovesItsObject) {
    engine::SceneManager::Register("Singleton2Test", [] {});
    engine::Harness harness;
    harness.Load("Singleton2Test");
    auto* first = engine::GameObject::Create("Rig A");
    first->AddComponent<CameraRig>();
    EXPECT_EQ(CameraRig::Instance(), first->GetComponent<CameraRig>());

    auto* second = engine::GameObject::Create("Rig B");
    second->AddComponent<CameraRig>();
    // The duplicate's object is looked for only after a step has run.
    harness.Step();
    EXPECT_EQ(CameraRig::Instance(), first->GetComponent<CameraRig>());
    EXPECT_EQ(harness.Find("Rig B"), nullptr);
    EXPECT_EQ(CameraRig::Instance()->awakeSingletonRuns, 1);
}

TEST(Singleton2Test, AKeptInstanceSurvivesSceneChangesAndAnUnkeptOneDoesNot) {
    engine::SceneManager::Register("Singleton2Test", [] {});
    for (bool keep : {true, false}) {
        engine::Harness harness;
        harness.world().BeginBatch();
        engine::GameObject::Create("Rig")->AddComponent<CameraRig>()->dontDestroyOnLoad = keep;
        harness.world().EndBatch();
        harness.Load("Singleton2Test");
        EXPECT_EQ(CameraRig::Instance() != nullptr, keep) << keep;
    }
    // The rig kept in the first pass must go with its harness too, or the instance would still be
    // set here.
    EXPECT_EQ(CameraRig::Instance(), nullptr);
}

}  // namespace
