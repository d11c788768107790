#include <benchmark/benchmark.h>

#include "content/SceneCatalog.h"
#include "core/PrefKeys.h"
#include "driving/DriftCarController.h"
#include "driving/FreeDriveUIManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"

namespace {

struct DriftLot {
    engine::Harness harness;
    engine::Services::Recording services = engine::Services::InstallRecording();

    DriftLot() {
        engine::Log::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, 0);
        content::SceneCatalog::RegisterAll();
    }
    ~DriftLot() {
        engine::Services::Reset();
        engine::PlayerPrefs::Close();
        engine::Log::SetEcho(true);
    }
    void Open() {
        harness.Load("FreeDriveV2");
        harness.Step();
    }
};

// Opening the lot: the yard, the customised car with every variant, the screen.
void BM_DriftLotOpen(benchmark::State& state) {
    DriftLot lot;
    for (auto _ : state) lot.Open();
}
BENCHMARK(BM_DriftLotOpen)->Unit(benchmark::kMillisecond);

// One frame of the run with the car sliding round at full lock under power.
void BM_DriftLotFrameWhileDrifting(benchmark::State& state) {
    DriftLot lot;
    lot.Open();
    // A clock that never runs out keeps every measured frame a drifting one.
    engine::GameObject::Find("FreeDriveUIManager")->GetComponent<FreeDriveUIManager>()->TimeValue = 1e9f;
    const engine::Vector2 centre{540, 420};
    lot.harness.Press(centre);
    lot.harness.Step();
    lot.harness.MoveTo(centre + engine::Vector2(150, 140));
    lot.harness.StepSeconds(3);
    for (auto _ : state) lot.harness.Step();
    auto* car = engine::GameObject::FindWithTag("Car")->GetComponent<DriftCarController>();
    state.counters["drift_steps"] = double(car->DriftScore);
}
BENCHMARK(BM_DriftLotFrameWhileDrifting)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
