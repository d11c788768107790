#include <benchmark/benchmark.h>

#include <vector>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPartVariants.h"
#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

// The seven variants of every part type, made for a car each time the garage (no shop pictures)
// or the customisation scene (with them) shows it.
void BM_PartVariantsForOneCar(benchmark::State& state) {
    const bool pictures = state.range(0) != 0;
    engine::Harness harness;
    const content::CarModel& model = content::CarModelCatalog::Get(49);
    engine::GameObject* car = content::CarKit::Build(49, content::CarLook::Restored);
    for (auto _ : state) {
        std::vector<content::CarPartVariants::Spot> spots =
            content::CarPartVariants::Build(car, model, pictures);
        benchmark::DoNotOptimize(spots.data());
        state.PauseTiming();
        for (const auto& spot : spots) engine::GameObject::Destroy(spot.variants->gameObject());
        harness.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PartVariantsForOneCar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A car's record read back and checked, as each of its spots does when a scene starts.
void BM_CustomisationRecordLoad(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::PlayerPrefs::OpenInMemory();
    std::vector<type_ModifiedData> types(content::CarPartVariants::kTypes.begin(),
                                         content::CarPartVariants::kTypes.end());
    ModifiedData stored = ModifiedData::WithStockParts("SpecialCar1Modified", types);
    ModifiedDataStore::Save(stored);
    for (auto _ : state) {
        ModifiedData record = ModifiedData::WithStockParts("SpecialCar1Modified", types);
        ModifiedDataStore::Load(record);
        benchmark::DoNotOptimize(record.modifiedDatas.data());
    }
    engine::PlayerPrefs::Close();
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_CustomisationRecordLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
