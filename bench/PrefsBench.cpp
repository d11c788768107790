// Stored preferences: the cost of a set that is durable when it returns (WAL, synchronous=FULL,
// one commit per call). The file lives in $SCRAPYARD_BENCH_DIR, else in the system's temporary
// folder: run it on the file system that holds the real data folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
  public:
    BenchFolder() {
        const char* env = std::getenv("SCRAPYARD_BENCH_DIR");
        std::string base = env && *env ? env : fs::temp_directory_path().string();
        std::string pattern = base + "/scrapyard-bench-XXXXXX";
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void BM_PrefsSetIntDurable(benchmark::State& state) {
    BenchFolder dir;
    engine::PrefsOpenReport report;
    auto store = engine::PrefsStore::Open(dir.File("prefs.sqlite"), &report);
    if (!report.ok()) {
        state.SkipWithError(report.message.c_str());
        return;
    }
    store->SetString("data", std::string(3000, 'x'));  // a save record beside the counters
    int value = 0;
    for (auto _ : state)
        store->SetInt("FreeDriveLevelValue", ++value);  // a new value: a real commit each time
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntDurable)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Per-call latency of 2000 durable sets: median and tail as counters (microseconds).
void BM_PrefsSetIntLatency(benchmark::State& state) {
    BenchFolder dir;
    auto store = engine::PrefsStore::Open(dir.File("prefs.sqlite"));
    std::vector<double> us;
    int value = 0;
    for (auto _ : state) {
        us.clear();
        for (int i = 0; i < 2000; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            store->SetInt("sound", ++value);
            auto t1 = std::chrono::steady_clock::now();
            us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[static_cast<size_t>(q * (us.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p90_us"] = at(0.9);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
}
BENCHMARK(BM_PrefsSetIntLatency)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchFolder dir;
    auto store = engine::PrefsStore::Open(dir.File("prefs.sqlite"));
    store->SetInt("sound", 1);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("sound"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
