/*
 * Times ClipSynth::Make: one benchmark makes every clip in ClipSynth::Names() per iteration, the
 * other makes a single clip by name, registered once each for music, grinder and confetti so that
 * each gets a result row of its own.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/ClipSynth.h"

using namespace engine;

namespace {

// Start-up cost of synthesising every clip of the game.
void BM_SynthesizeAllClips(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : ClipSynth::Names()) benchmark::DoNotOptimize(ClipSynth::Make(name));
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOne(benchmark::State& state, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(ClipSynth::Make(name));
}
BENCHMARK_CAPTURE(BM_SynthesizeOne, music, "music")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, grinder, "grinder")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, confetti, "confetti")->Unit(benchmark::kMillisecond);

}  // namespace
