// JSON records: writing and reading back a record the size and shape of the save record.
#include <benchmark/benchmark.h>

#include "../tests/platform/SampleRecords.h"
#include "platform/JsonRecord.h"

namespace {

// Each iteration is a full round trip. loaded is declared outside the loop, so every read after
// the first goes into a record that is already filled.
void BM_GameDataWriteAndRead(benchmark::State& state) {
    const sample::GameData saved = sample::MidGameSave();
    sample::GameData loaded;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::JsonRecord::WriteText(saved);
        bytes = text.size();
        auto result = engine::JsonRecord::ReadText(text, loaded);
        benchmark::DoNotOptimize(result.ok);
    }
    // The comparison comes after the loop so that it is not timed; it judges what the last read
    // left in loaded.
    if (!(loaded == saved)) state.SkipWithError("the record did not read back equal");
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GameDataWriteAndRead)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameDataWrite(benchmark::State& state) {
    const sample::GameData saved = sample::MidGameSave();
    // Handing the text to DoNotOptimize keeps the compiler from dropping the write as unused.
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonRecord::WriteText(saved));
}
BENCHMARK(BM_GameDataWrite)->Unit(benchmark::kMicrosecond);

void BM_GameDataRead(benchmark::State& state) {
    // Written once, ahead of the loop, so that only the reading is timed.
    const std::string text = engine::JsonRecord::WriteText(sample::MidGameSave());
    sample::GameData loaded;
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonRecord::ReadText(text, loaded).ok);
}
BENCHMARK(BM_GameDataRead)->Unit(benchmark::kMicrosecond);

}  // namespace
