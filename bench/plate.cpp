// The licence-plate hub's two costs: painting a plate's lettering when its text changes, and a
// frame with the offers' blur over the world (against the same frame without it). The frames need a
// display or SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/car/PlateLettering.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/window/Window.h"

using namespace engine;

namespace {

// The counter makes each iteration's text differ from the one before, so every pass measures a
// changed plate. Building the string is timed too.
void BM_PlateLetteringPaint(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        // The postfix increment and the remainder bind before the addition, so the number runs
        // from 100 to 998, always three digits, and then starts again: "100KTE", "101KTE", up to
        // "998KTE".
        std::string plate = std::to_string(100 + n++ % 899) + "KTE";
        benchmark::DoNotOptimize(content::PlateLettering::Paint(plate)->pixels());
    }
}
BENCHMARK(BM_PlateLetteringPaint)->Unit(benchmark::kMicrosecond);

void BM_PlateHubFrame(benchmark::State& state) {
    std::string error;
    WindowOptions options;
    // With vsync on, a frame would last at least until the display's next refresh and hide the
    // blur's cost.
    options.vsync = false;
    std::unique_ptr<Window> window = Window::Open(options, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto harness = std::make_unique<Harness>();
    harness->engine().AddSystem(std::make_unique<Renderer>(*window));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 2, -8});
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
    for (int i = 0; i < 40; ++i) {
        GameObject* box = Primitives::CreateObject(PrimitiveType::Cube, "Box");
        // Eight columns, five rows and five depths: box 13 lands at x 1, y 0.8, z 3.
        box->transform().SetPosition({float(i % 8) - 4, float(i / 8) * 0.8f, float(i % 5)});
    }
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    // The volume exists in every run, so the runs differ only in its profile. The spread is the
    // same for 1 and 3 rounds, which leaves the number of rounds as the one variable.
    if (state.range(0)) {
        volume->profile = std::make_shared<PostProcessProfile>();
        volume->profile->blurIterations = static_cast<int>(state.range(0));
        volume->profile->blurSpread = 1.5f;
    }
    // Untimed frames, so that work done only on the first ones stays out of the figure.
    harness->Step(5);
    for (auto _ : state) {
        harness->Step();
        window->PumpEvents();
    }
    // The renderer was built on the window, so the harness holding it goes while the window is
    // still open.
    harness.reset();
}
BENCHMARK(BM_PlateHubFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("blurRounds")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
