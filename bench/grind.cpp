// Grind, foam and wash: one grinder stamp and one coverage count on a 1024 x 1024 layer, and the
// bot playing a level with a grind, a paint, a foam and a wash stage from its scene to the sale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "ads/ADManager.h"
#include "autoplay/AutoplayBot.h"
#include "content/GameAssets.h"
#include "content/SceneCatalog.h"
#include "content/levels/GrindStage.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalog.h"
#include "content/levels/LevelEntry.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/Physics.h"
#include "platform/render/Primitives.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// A cube (six UV charts with gaps between them, like a car part) with an opaque 1024 x 1024 coating.
PaintableTexture* Coating() {
    auto* go = Primitives::CreateObject(PrimitiveType::Cube, "Part");
    auto* layer = go->AddComponent<PaintableTexture>();
    layer->textureWidth = layer->textureHeight = 1024;
    layer->texture();
    return layer;
}

PaintBrush Grinder() {
    PaintBrush brush;
    brush.blend = BrushBlend::Erase;
    brush.hardness = 0.7f;  // as the angle grinder's disc
    return brush;
}

// One stamp of the grinder's eraser, walking over the coating; the argument is its width in texels.
void BM_GrindStamp1024(benchmark::State& state) {
    Harness h;
    PaintableTexture* layer = Coating();
    const PaintBrush brush = Grinder();
    const float radius = float(state.range(0)) / 2;
    float u = 0.1f;
    for (auto _ : state) {
        u = u > 0.9f ? 0.1f : u + 0.003f;
        benchmark::DoNotOptimize(layer->Stamp({u, 0.5f}, radius, brush));
    }
}
// 33 and 56 texels: the first and the last tool level's disc on a car's 110 texels a metre.
BENCHMARK(BM_GrindStamp1024)->Arg(33)->Arg(56)->Unit(benchmark::kMicrosecond);

// The count the grind stage takes every measurement, of a coating half ground away.
void BM_GrindCoverageCount1024(benchmark::State& state) {
    Harness h;
    PaintableTexture* layer = Coating();
    const PaintBrush brush = Grinder();
    for (float v = 0.05f; v < 1; v += 0.1f)
        for (float u = 0.05f; u < 0.5f; u += 0.02f) layer->Stamp({u, v}, 40, brush);
    auto* counter = layer->gameObject()->AddComponent<CoverageCounter>();
    counter->interval = 0;
    counter->Coverage();  // the reading of the untouched coating, and the mask
    for (auto _ : state) benchmark::DoNotOptimize(counter->Coverage());
}
BENCHMARK(BM_GrindCoverageCount1024)->Unit(benchmark::kMicrosecond);

// A level the game routes to, in place of its catalogue entry for this run: car 12's level with a
// grind before its paint and foam then wash before its closing spin.
constexpr const char* kBenchLevel = "Level 13";

const content::LevelEntry& BenchLevel() {
    static const content::LevelCatalog catalog = content::LevelCatalog::Parse(R"({"levels": [{
      "scene": "Level 13", "car": 12,
      "stages": [
        {"mechanic": "move", "from": [0, 0, -7], "speed": 3, "lights": true},
        {"mechanic": "grind", "bar": true, "icon": "Grinding", "camera": {"frame": "Hood", "from": [-0.25, 1, 0.7], "fill": 0.72}, "part": "Hood"},
        {"mechanic": "paint", "bar": true, "icon": "Paint", "camera": {"frame": "Hood", "from": [-0.25, 1, 0.7], "fill": 0.72}, "part": "Hood"},
        {"mechanic": "foam", "bar": true, "icon": "Foaming", "camera": {"frame": ["Door FL", "Door RL"], "from": [-1, 0.3, 0], "fill": 0.8}, "targets": ["Door FL", "Door RL"]},
        {"mechanic": "wash", "bar": true, "icon": "Washing", "camera": {"frame": ["Door FL", "Door RL"], "from": [-1, 0.3, 0], "fill": 0.8}},
        {"mechanic": "extra", "close": "car", "open": "new:car", "stand": "spin", "camera": {"frame": "car", "from": [-0.62, 0.42, 0.78], "fill": 0.86}}
      ]}]})",
                                                                              "bench level");
    return catalog.levels().front();
}

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    ClipSynth::SynthesizeAll();
    TextTranslation::WriteAllLanguages();  // a level opened directly needs its texts
    content::SceneCatalog::RegisterAll();
    SceneManager::Register(kBenchLevel, [] { content::LevelBuilder::Build(BenchLevel()); });
}

// The level opened directly, as `scrapyard --scene`, with the bot playing and adverts ending by
// themselves, headless at 60 frames a second, until the sale scene opens.
void BM_AutoplayGrindFoamWashLevel(benchmark::State& state) {
    Prepare();
    double gameSeconds = 0, playingWall = 0;
    for (auto _ : state) {
        Log::SetEcho(false);
        PlayerPrefs::OpenInMemory();
        Services::Recording services = Services::InstallRecording();
        services.ads->autoRewardedResult = RewardedResult::Finished;
        services.ads->autoCloseInterstitial = true;
        EventManager::ClearAll();
        EventManagement::ClearAll();
        ADManager::ResetPacing();
        content::GameAssets::Data() = GameData();
        {
            Harness harness;
            Tweens::Install(harness.engine());
            Audio::Install(harness.engine(), true);
            Physics::Install(harness.engine());
            autoplay::AutoplayBot::Options options;
            options.cars = 1;
            options.seed = 1;
            options.print = [](const std::string&) {};
            harness.engine().AddSystem(std::make_unique<autoplay::AutoplayBot>(options));
            harness.Load(kBenchLevel);
            const double start = Time::unscaledTimeAsDouble();
            const auto wallStart = std::chrono::steady_clock::now();
            while (SceneManager::GetActiveSceneName() == kBenchLevel && Time::unscaledTimeAsDouble() < 600)
                harness.Step();
            playingWall +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            gameSeconds += Time::unscaledTimeAsDouble() - start;
            if (SceneManager::GetActiveSceneName() != "Auction")
                state.SkipWithError("the bench level did not reach the sale");
        }
        EventManager::ClearAll();
        EventManagement::ClearAll();
        Services::Reset();
        PlayerPrefs::Close();
    }
    state.counters["game_s_per_wall_s"] = playingWall > 0 ? gameSeconds / playingWall : 0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayGrindFoamWashLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
