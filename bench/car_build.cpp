// Building cars from nothing: the geometry of a new car (its textures wait until read), the same
// with every texture baked, the purchase row's five wreck slots (made on the spot, and with their
// meshes made ahead), the plans of every model and the two parts a tool reads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "content/car/BakeWorkers.h"
#include "content/car/BuiltCarCache.h"
#include "content/car/CarKit.h"
#include "content/car/CarMeshPrefetch.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPaintShop.h"
#include "content/car/CarPartNames.h"
#include "content/car/CarPlan.h"
#include "content/purchase/PurchaseSlots.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

using namespace content;

namespace {

// Reads every texture, which bakes it.
void BakeTextures(engine::GameObject* car) {
    for (engine::MeshRenderer* renderer : car->GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->sharedMaterial && renderer->sharedMaterial->mainTexture)
            benchmark::DoNotOptimize(renderer->sharedMaterial->mainTexture->pixels());
}

// A model not built lately each time, so neither its meshes nor its textures are kept from before.
void BM_BuildCarCold(benchmark::State& state) {
    const CarLook look = state.range(0) != 0 ? CarLook::Wreck : CarLook::Restored;
    const bool bake = state.range(1) != 0;
    engine::Harness harness;
    int model = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuiltCarCache::Clear();
        model = (model + 7) % CarModelCatalog::kModelCount;
        CarBuildOptions options;
        options.look = look;
        state.ResumeTiming();
        engine::GameObject* car = CarKit::Build(CarModelCatalog::Get(model), options);
        if (bake) BakeTextures(car);
        state.PauseTiming();
        engine::GameObject::Destroy(car);
        harness.Step();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(look == CarLook::Wreck ? "wreck" : "restored") +
                   (bake ? ", baked" : ", geometry"));
}
BENCHMARK(BM_BuildCarCold)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond);

// The five wreck slots around a car, as the purchase hub builds them on its first frame: from
// nothing (0), or (1) when their meshes were asked for while the hub was being built (here: a
// pause long enough to make them), which is what is left for the hub's first frame.
void BM_PurchaseRow(benchmark::State& state) {
    const bool madeAhead = state.range(0) != 0;
    engine::Harness harness;
    const std::vector<engine::Prefab> slots = PurchaseSlots::WreckTemplates(0);
    int first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuiltCarCache::Clear();
        first = (first + 5) % (CarModelCatalog::kModelCount - 5);
        if (madeAhead) {
            for (int model = first; model < first + 5; ++model)
                CarMeshPrefetch::Soon(CarModelCatalog::Get(model), PurchaseSlots::WreckOptions(0));
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        std::vector<engine::GameObject*> built;
        state.ResumeTiming();
        for (int model = first; model < first + 5; ++model)
            built.push_back(slots[size_t(model)].Instantiate());
        state.PauseTiming();
        for (engine::GameObject* slot : built) engine::GameObject::Destroy(slot);
        harness.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PurchaseRow)->ArgName("madeAhead")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every model's body shape and part layout worked out side by side, as checking the levels at
// start-up needs them.
void BM_AllCarPlans(benchmark::State& state) {
    std::vector<CarModel> models;
    for (int i = 0; i < CarModelCatalog::kModelCount; ++i) models.push_back(CarModelCatalog::Get(i));
    for (auto _ : state)
        BakeWorkers::ForEach(models.size(), [&](size_t i) { benchmark::DoNotOptimize(CarPlan(models[i])); });
}
BENCHMARK(BM_AllCarPlans)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new wreck without a window whose two parts a tool reads (the hood, then a door): what a
// level's tools bake.
void BM_ToolReadsTwoParts(benchmark::State& state) {
    engine::Harness harness;
    int model = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuiltCarCache::Clear();
        model = (model + 7) % CarModelCatalog::kModelCount;
        CarBuildOptions options;
        options.look = CarLook::Wreck;
        options.wreckVariant = 1;
        engine::GameObject* car = CarKit::Build(CarModelCatalog::Get(model), options);
        state.ResumeTiming();
        for (const char* name : {CarPartNames::kHood, CarPartNames::kDoorFL})
            benchmark::DoNotOptimize(car->transform()
                                         .Find(name)
                                         ->gameObject()
                                         ->GetComponent<engine::MeshRenderer>()
                                         ->sharedMaterial->mainTexture->pixels());
        state.PauseTiming();
        engine::GameObject::Destroy(car);
        harness.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolReadsTwoParts)->Unit(benchmark::kMillisecond);

// One wreck's body texture, the largest bake of a car, on its own: the finish's noise and the
// bleed into the gaps, without the geometry. Each model paints it with its own seed, so none is
// kept from before.
void BM_BakeWreckBody(benchmark::State& state) {
    engine::Harness harness;
    CarBuildOptions options;
    options.look = CarLook::Wreck;
    engine::GameObject* car = CarKit::Build(CarModelCatalog::Get(0), options);
    const engine::Mesh& body =
        *car->transform().Find(CarPartNames::kBody)->gameObject()->GetComponent<engine::MeshFilter>()->mesh;
    int model = 0;
    for (auto _ : state) {
        model = (model + 1) % CarModelCatalog::kModelCount;
        CarPaintShop shop(CarModelCatalog::Get(model), CarLook::Wreck, 0, options.texelsPerMetre);
        benchmark::DoNotOptimize(
            shop.Finish(CarFinish::Paint, body, engine::Vector3(0), "Body")->mainTexture);
    }
}
BENCHMARK(BM_BakeWreckBody)->Unit(benchmark::kMillisecond);

}  // namespace
