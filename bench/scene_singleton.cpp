#include <benchmark/benchmark.h>

#include "core/SceneSingleton.h"
#include "platform/Log.h"

namespace {

struct Booth {
    static inline Booth* instance = nullptr;
    int sprays = 0;
};

// What every guarded call site paid before: a read and a null test.
void BM_PlainInstanceRead(benchmark::State& state) {
    Booth booth;
    Booth::instance = &booth;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Booth::instance);
        if (Booth* b = Booth::instance) ++b->sprays;
    }
    Booth::instance = nullptr;
}
BENCHMARK(BM_PlainInstanceRead);

// The lookup when the singleton is there: the hot path of every level frame.
void BM_RequirePresent(benchmark::State& state) {
    Booth booth;
    Booth::instance = &booth;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Booth::instance);
        if (Booth* b = SceneSingleton::Require<Booth>("Bench::Present")) ++b->sprays;
    }
    Booth::instance = nullptr;
}
BENCHMARK(BM_RequirePresent);

// A broken scene asking every frame after its one report.
void BM_RequireMissingAlreadyReported(benchmark::State& state) {
    engine::Log::SetEcho(false);
    SceneSingleton::Require<Booth>("Bench::Missing");
    for (auto _ : state) benchmark::DoNotOptimize(SceneSingleton::Require<Booth>("Bench::Missing"));
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_RequireMissingAlreadyReported);

}  // namespace
