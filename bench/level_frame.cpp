// What a frame of a level costs while nobody touches the screen: every component's hooks, the
// routines, the physics steps and the stage runner, with the level's cars built and at rest.
#include <benchmark/benchmark.h>

#include <string>

#include "content/GameAssets.h"
#include "content/SceneCatalog.h"
#include "core/DataManager.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_IdleLevelFrame(benchmark::State& state) {
    const std::string level = "Level " + std::to_string(state.range(0));
    engine::Log::SetEcho(false);
    engine::PlayerPrefs::OpenInMemory();
    auto services = engine::Services::InstallRecording();
    EventManager::ClearAll();
    EventManagement::ClearAll();
    content::GameAssets::Data() = GameData();
    {
        engine::Harness harness;
        engine::Tweens::Install(harness.engine());
        engine::Audio::Install(harness.engine(), true);
        engine::Physics::Install(harness.engine());
        engine::ClipSynth::SynthesizeAll();
        content::SceneCatalog::RegisterAll();
        DataManager::Load(content::GameAssets::Data());
        if (!engine::SceneManager::LoadScene(level)) {
            state.SkipWithError(("no scene " + level).c_str());
            return;
        }
        harness.Step(300);  // built, the first stage's view reached, everything at rest
        for (auto _ : state) harness.Step();
    }
    EventManager::ClearAll();
    EventManagement::ClearAll();
    engine::Services::Reset();
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_IdleLevelFrame)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
