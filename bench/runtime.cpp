#include <vector>

#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90.0f * Time::deltaTime();
        transform().SetLocalPosition({angle, 0, 0});
    }
};

struct Sleeper : Component {
    Routine Wait() {
        for (;;) co_await Seconds{1000.0f};
    }
};

// One frame of the runtime: 1,000 objects with an updating component and 100 waiting routines.
void BM_RuntimeFrame(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 1000; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
    for (int i = 0; i < 100; ++i) {
        auto* s = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        s->StartCoroutine(s->Wait());
    }
    h.Step();
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

struct Widget : Component {};
struct Gauge : Component {};

// A lookup of a rare kind right after something else in a scene of 5,000 components was switched:
// what the UI and the bot pay each frame in a busy level.
void BM_LookupAfterAChange(benchmark::State& state) {
    Harness h;
    std::vector<Widget*> widgets;
    for (int i = 0; i < 5000; ++i) widgets.push_back(GameObject::Create("Widget")->AddComponent<Widget>());
    for (int i = 0; i < 10; ++i) GameObject::Create("Gauge")->AddComponent<Gauge>();
    h.Step();
    bool on = false;
    for (auto _ : state) {
        widgets[0]->SetEnabled(on = !on);
        benchmark::DoNotOptimize(World::current()->FindObjectsOfType<Gauge>());
    }
}
BENCHMARK(BM_LookupAfterAChange)->Unit(benchmark::kMicrosecond);

// World poses of a car's 150 parts, five levels under a stand, read as the physics sync and the
// renderer read them: with the stand still (arg 0) and with it turning before every read (arg 1).
void BM_WorldPoseOfCarParts(benchmark::State& state) {
    Harness h;
    GameObject* stand = GameObject::Create("Stand");
    Transform* at = &stand->transform();
    for (int level = 0; level < 3; ++level) {
        at = &GameObject::Create("Level", at)->transform();
        at->SetLocalPosition({0, 0.1f, 0});
    }
    std::vector<Transform*> parts;
    for (int i = 0; i < 150; ++i) {
        parts.push_back(&GameObject::Create("Part", at)->transform());
        parts.back()->SetLocalPosition({0.01f * float(i), 0.5f, 0});
    }
    const bool turning = state.range(0) != 0;
    float angle = 0;
    for (auto _ : state) {
        if (turning) stand->transform().SetLocalRotation(Quat::Euler(0, angle += 1, 0));
        for (Transform* part : parts) {
            benchmark::DoNotOptimize(part->position());
            benchmark::DoNotOptimize(part->rotation());
            benchmark::DoNotOptimize(part->lossyScale());
        }
    }
}
BENCHMARK(BM_WorldPoseOfCarParts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
