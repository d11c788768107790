// The save record's range check: run on every load and save, and the price limits it works out
// once per run.
#include <benchmark/benchmark.h>

#include "core/Economy.h"
#include "core/GameData.h"
#include "core/SaveRecordCheck.h"

namespace {

GameData MidGame() {
    GameData d;
    d.money = 1234567;
    d.level = 40;
    d.currentCarID = 40;
    for (int i = 0; i < 40; ++i) d.carSoldInfo[size_t(i)] = true;
    for (int i = 1; i < 41; ++i)
        d.carInfo.Sync(Economy::CarPriceFormula(d.carInfo.floatPrice, d.carInfo.carID));
    Economy::OffersFormula(d.carInfo.carID, d.carInfo.offers);
    d.physicLevels.paintLevel = 2;
    d.upgradeMoney = 30;
    return d;
}

void BM_SaveRecordCheck(benchmark::State& state) {
    const GameData d = MidGame();
    SaveRecordCheck::LargestOffer();  // the limits, worked out once per run
    for (auto _ : state) benchmark::DoNotOptimize(SaveRecordCheck::Fault(d));
    if (!SaveRecordCheck::Fault(d).empty()) state.SkipWithError("a mid-game record was refused");
}
BENCHMARK(BM_SaveRecordCheck)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the first check of a run pays for the limits: the price sequence up to its last car.
void BM_PriceOfTheLastCar(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Economy::GetCarPrice(Economy::kLastCarID));
}
BENCHMARK(BM_PriceOfTheLastCar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
