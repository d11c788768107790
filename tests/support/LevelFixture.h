#pragma once

#include <functional>

#include "ads/ADManager.h"
#include "content/GameAssets.h"
#include "core/GameData.h"
#include "level/LevelManager.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/RecordingAttribution.h"
#include "support/GameFixture.h"
#include "support/TestLevel.h"
#include "support/TestStage.h"
#include "telemetry/ZembloManager.h"

namespace game_testing {

// A GameFixture with the run-long singletons a level relies on (remote values, router, ads) and a
// stand-in level to fill in: set `level` and the remote values, then Load().
class LevelFixture : public GameFixture {
  protected:
    LevelFixture() {
        auto* zemblo = engine::GameObject::Create("ZembloManager");
        engine::GameObject::DontDestroyOnLoad(zemblo);
        zemblo->AddComponent<ZembloManager>()->data = &Data();
        engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
    }

    static GameData& Data() { return content::GameAssets::Data(); }
    void Remote(const char* key, int value) { services.analytics->remote[key] = value; }

    // Builds the level and runs the frame that opens it.
    void Load() {
        level.Register();
        harness.Load(TestLevel::kScene);
    }

    // Frames stepped until pred holds (checked after each frame); -1 when it never does.
    int FramesUntil(const std::function<bool()>& pred, int maxFrames = 2000) {
        for (int frames = 1; frames <= maxFrames; ++frames) {
            harness.Step();
            if (pred()) return frames;
        }
        return -1;
    }

    static bool StageActive(int index) {
        engine::GameObject* stage = TestLevel::StageObject(index);
        return stage && stage->activeSelf();
    }
    static StageManager& Runner() { return *StageManager::instance; }

    TestLevel level;
};

}  // namespace game_testing
