/*
 * Checks which car parts are visible once a level with placement stages has started. A scene is
 * registered whose builder adds three inactive stages to the test level's StageManager; loading it
 * and stepping once runs the preparation, after which the parts' own active flags are read. The
 * mechanic sits on the stage itself or on a child, so the preparation has to look through inactive
 * objects below each stage too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/StageManager.h"
#include "mechanics/ObjectPlacement.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "support/GameFixture.h"
#include "support/TestLevel.h"

namespace {

using engine::GameObject;

constexpr const char* kScene = "PlacementPreparation";

// Plain pointers to parts created in the scene; they are usable only while that scene stays
// loaded.
struct Parts {
    std::vector<GameObject*> put, take;
};

// A stage object, switched off as stages wait for their turn, with its placement mechanic on
// itself or on a child.
ObjectPlacement* PlacementStage(GameObject* stages, bool put, bool inChild, Parts* parts) {
    GameObject* stage = GameObject::Create("Stage", &stages->transform());
    GameObject* holder = inChild ? GameObject::Create("Mechanic", &stage->transform()) : stage;
    auto* placement = holder->AddComponent<ObjectPlacement>();
    placement->put = put;
    placement->take = true;
    for (int i = 0; i < 2; ++i) {
        placement->PutCarParts.push_back(GameObject::Create("New part"));
        placement->TakeCarParts.push_back(GameObject::Create("Old part"));
    }
    parts->put = placement->PutCarParts;
    parts->take = placement->TakeCarParts;
    stage->SetActive(false);
    // The three lists are parallel and indexed by stage, so each stage adds one entry to all of
    // them. The null camera entry stands for a stage without a view of its own.
    stages->GetComponent<StageManager>()->stages.push_back(stage);
    stages->GetComponent<StageManager>()->progressBarNextStage.push_back(false);
    stages->GetComponent<StageManager>()->stagesCamPos.push_back(nullptr);
    return placement;
}

class StagePreparationTest : public game_testing::GameFixture {};

TEST_F(StagePreparationTest, NewPartsAreHiddenOnlyForStagesThatPutThemOn) {
    // The scene builder fills these by reference while harness.Load() runs, so they are declared
    // outside it.
    Parts putting, putInChild, notPutting;
    engine::SceneManager::Register(kScene, [&] {
        game_testing::TestLevel().Build();
        GameObject* stages = GameObject::Find("STAGES");
        PlacementStage(stages, true, false, &putting);
        PlacementStage(stages, true, true, &putInChild);
        PlacementStage(stages, false, false, &notPutting);
    });
    harness.Load(kScene);
    harness.Step();

    for (const Parts* parts : {&putting, &putInChild})
        for (GameObject* part : parts->put) EXPECT_FALSE(part->activeSelf());
    // This stage has new parts listed but put is false, so the list alone must not hide them.
    for (GameObject* part : notPutting.put) EXPECT_TRUE(part->activeSelf());
    for (const Parts* parts : {&putting, &putInChild, &notPutting})
        for (GameObject* part : parts->take) EXPECT_TRUE(part->activeSelf()) << "old parts stay on the car";
}

}  // namespace
