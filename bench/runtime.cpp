#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Time.h"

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

}  // namespace
