// Whether a mesh is closed, as the renderer asks once per mesh on its first upload (at scene
// start): a fine sphere (closed, seams welded within a tolerance) and the same sphere with a
// hole (open).
#include <benchmark/benchmark.h>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/detail/MeshWinding.h"

using namespace engine;

namespace {

void BM_MeshWinding(benchmark::State& state) {
    const auto sphere = Primitives::Sphere(128, 64);
    std::vector<uint32_t> indices = sphere->indices;
    if (state.range(0) == 0) indices.resize(indices.size() - 3);  // one triangle short: open
    for (auto _ : state) benchmark::DoNotOptimize(detail::MeshWinding::Of(sphere->positions, indices));
    state.counters["triangles"] = double(indices.size() / 3);
}
BENCHMARK(BM_MeshWinding)->ArgName("closed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
