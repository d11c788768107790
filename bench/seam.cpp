// Laser and scrape: a held frame of a cut with its cooling marks, and a car's cutting line.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/car/CarCutLines.h"
#include "content/car/CarModelCatalog.h"
#include "mechanics/LaserPhysic.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using namespace engine;

namespace {

// A frame with the finger held: the cutter moves, one more mark is made, and every mark so far
// cools a step. Measured with `state.range(0)` marks already cooling.
void BM_LaserHeldFrame(benchmark::State& state) {
    Harness h;
    GameObject* stage = GameObject::Create("Stage");
    auto* laser = stage->AddComponent<LaserPhysic>();
    GameObject* line = GameObject::Create("Line", &stage->transform());
    GameObject::Create("P0", &line->transform());
    GameObject::Create("P1", &line->transform())->transform().SetPosition({0, 0, 1e6f});
    laser->pointsTransform = &line->transform();
    auto hot = std::make_shared<Material>();
    hot->color = {1, 0.3f, 0, 1};
    auto sphere = Primitives::Sphere(8, 6);
    laser->pref_LaserSphere = Prefab([hot, sphere](Transform* parent) {
        GameObject* mark = GameObject::Create("Mark", parent);
        mark->AddComponent<MeshFilter>()->mesh = sphere;
        mark->AddComponent<MeshRenderer>()->sharedMaterial = hot;
        return mark;
    });
    LaserLevelData record;
    record.meshObj = GameObject::Create("Cutter", &stage->transform());
    laser->laserLevelDatas.push_back(record);
    laser->SetLevel(0);
    h.Press({540, 960});
    h.Step(static_cast<int>(state.range(0)));
    for (auto _ : state) h.Step();
    h.Release();
    state.SetLabel(std::to_string(state.range(0)) + " marks cooling");
}
BENCHMARK(BM_LaserHeldFrame)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The cutting line of a hood, as a level build computes it.
void BM_HoodCuttingLine(benchmark::State& state) {
    const content::CarModel& model = content::CarModelCatalog::Get(8);
    for (auto _ : state) benchmark::DoNotOptimize(content::CarCutLines::For(model, "Hood"));
}
BENCHMARK(BM_HoodCuttingLine)->Unit(benchmark::kMicrosecond);

}  // namespace
