#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// One frame of the tween manager with 1,000 running tweens: 700 moves and scales, 200 rotations
// and 100 looping three-step sequences, each on its own object.
void BM_Tick1000Tweens(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < 1000; ++i) {
        Transform& t = GameObject::Create("Tweened")->transform();
        if (i % 10 < 7) {
            DOMove(t, {static_cast<float>(i), 1, 2}, 1e6f);
        } else if (i % 10 < 9) {
            DORotate(t, {0, 180, 0}, 1e6f);
        } else {
            auto s = Tweens::Sequence();
            s->Append(DOScale(t, 1.2f, 0.2f)).Append(DOScale(t, 1.0f, 0.2f)).AppendInterval(0.3f);
            s->SetLoops(-1);
        }
    }
    h.Step();
    TweenManager* manager = TweenManager::Active();
    for (auto _ : state) manager->Tick(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = manager->ActiveCount();
}
BENCHMARK(BM_Tick1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
