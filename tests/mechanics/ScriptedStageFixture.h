#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/AudioManager.h"
#include "level/StageManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/LevelFixture.h"

namespace mechanics_testing {

inline constexpr float kFrame = 1.0f / 60.0f;  // the harness's frame time

// A test level whose first stage carries the mechanic under test, followed by the stand-in stages
// of `level` (one by default), so the stage's end shows as the next stage switching on.
class ScriptedStageFixture : public game_testing::LevelFixture {
  protected:
    static constexpr const char* kScene = "ScriptedStageLevel";

    ScriptedStageFixture() { level.stages = {game_testing::TestLevel::Stage()}; }

    // build(stage) adds the mechanic to the stage object (and any parts to the scene) and returns
    // it. Steps until the mechanic has run its start-up; `started` is that frame's game time.
    void LoadWith(std::function<engine::Component*(engine::GameObject& stage)> build) {
        game_testing::TestLevel layout = level;
        engine::SceneManager::Register(kScene, [this, layout, build] {
            layout.Build();
            engine::GameObject* root = engine::GameObject::Find("STAGES");
            auto* runner = root->GetComponent<StageManager>();
            engine::GameObject* stage = engine::GameObject::Create("ScriptedStage", &root->transform());
            stage->SetActive(false);
            mechanic = build(*stage);
            runner->stages.insert(runner->stages.begin(), stage);
            runner->stagesCamPos.insert(runner->stagesCamPos.begin(), nullptr);
            runner->progressBarNextStage.insert(runner->progressBarNextStage.begin(), false);
        });
        harness.Load(kScene);
        ASSERT_GT(FramesUntil([this] { return mechanic->started(); }), 0) << "the stage never ran";
        started = engine::Time::timeAsDouble();
    }

    // A sound player of its own for the stage, over the level's (see TestLevel::SilentSoundPlayer);
    // for use inside build(). The level's first-run settings switch sound on.
    static AudioManager* AddSoundPlayer() { return game_testing::TestLevel::SilentSoundPlayer(); }
    static std::string EffectClip() {
        const engine::AudioSource* effects = AudioManager::instance->audioSource;
        return effects->clip() ? effects->clip()->name() : "none";
    }

    static bool Ended() { return StageActive(1) || Runner().currentStageID > 1; }
    static double Since(double t) { return engine::Time::timeAsDouble() - t; }
    double Elapsed() const { return Since(started); }

    // Seconds of game time from the stage's start-up until it ended; -1 when it did not.
    double SecondsUntilEnded(float limit = 20) {
        int frames = static_cast<int>(limit / kFrame);
        if (!Ended() && FramesUntil([] { return Ended(); }, frames) < 0) return -1;
        return Elapsed();
    }

    engine::Component* mechanic = nullptr;
    double started = 0;
};

}  // namespace mechanics_testing
