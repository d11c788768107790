// Texture painting: a full coverage count of a 1024 x 1024 layer, and single brush stamps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/render/Primitives.h"

using namespace engine;

namespace {

// A cube (six UV charts with gaps between them, like a car part) with a 1024 x 1024 layer.
PaintableTexture* Part() {
    auto* go = Primitives::CreateObject(PrimitiveType::Cube, "Part");
    auto* paint = go->AddComponent<PaintableTexture>();
    paint->textureWidth = paint->textureHeight = 1024;
    paint->texture();
    return paint;
}

// Coverage() with interval 0 counts the whole layer on every call.
void BM_CoverageCount1024(benchmark::State& state) {
    Harness h;
    PaintableTexture* part = Part();
    auto* counter = part->gameObject()->AddComponent<CoverageCounter>();
    counter->interval = 0;
    counter->useUvMask = state.range(0) != 0;
    counter->Coverage();  // the reading of the untouched base, and the mask
    for (auto _ : state) benchmark::DoNotOptimize(counter->Coverage());
    state.SetLabel(counter->useUvMask ? "uv mask" : "all texels");
}
BENCHMARK(BM_CoverageCount1024)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One stamp of a brush 40 texels wide, soft rim, walking over the layer.
void BM_Stamp40(benchmark::State& state) {
    Harness h;
    PaintableTexture* part = Part();
    PaintBrush brush;
    brush.blend = static_cast<BrushBlend>(state.range(0));
    brush.hardness = 0.5f;
    brush.opacity = 0.8f;
    brush.color = {1, 0, 0, 1};
    float u = 0.1f;
    for (auto _ : state) {
        u = u > 0.9f ? 0.1f : u + 0.003f;
        benchmark::DoNotOptimize(part->Stamp({u, 0.5f}, 20, brush));
    }
    const char* names[] = {"alpha over", "erase", "restore"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_Stamp40)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A stroke: a brush 40 texels wide, hard or soft, stepping a quarter of its width per stamp, so
// most texels under each stamp were painted by the ones before it.
void BM_StrokeStamp40(benchmark::State& state) {
    Harness h;
    PaintableTexture* part = Part();
    PaintBrush brush;
    brush.blend = static_cast<BrushBlend>(state.range(0));
    brush.hardness = state.range(1) ? 1.0f : 0.5f;
    brush.color = {1, 0, 0, 1};
    // A fresh layer for each stroke, one restoring has work on.
    auto fresh = [&] {
        part->tint = Color(brush.blend == BrushBlend::Restore ? 0.0f : 1.0f);
        part->Reset();
        part->tint = Color(1);
    };
    fresh();
    const float step = 10.0f / 1024;
    float u = 0.1f;
    for (auto _ : state) {
        if (u > 0.9f) {
            state.PauseTiming();
            fresh();
            u = 0.1f;
            state.ResumeTiming();
        }
        u += step;
        benchmark::DoNotOptimize(part->Stamp({u, 0.5f}, 20, brush));
    }
    const char* names[] = {"alpha over", "erase", "restore"};
    state.SetLabel(std::string(names[state.range(0)]) + (state.range(1) ? ", hard" : ", soft"));
}
BENCHMARK(BM_StrokeStamp40)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMicrosecond);

// One frame's work of a painter on a tool: the cast ahead, the texel scale, one stamp 40 wide.
void BM_PainterFrame(benchmark::State& state) {
    Harness h;
    auto* go = Primitives::CreateObject(PrimitiveType::Quad, "Part");
    auto* part = go->AddComponent<PaintableTexture>();
    part->textureWidth = part->textureHeight = 1024;
    auto* painter = GameObject::Create("Tool")->AddComponent<NearbyPainter>();
    painter->localDirection = {0, 0, 1};
    painter->brush.size = 40.0f / part->TexelsPerWorldUnit(0);
    painter->transform().SetPosition({0, 0, -0.1f});
    h.Step();
    for (auto _ : state) benchmark::DoNotOptimize(painter->PaintOnce());
}
BENCHMARK(BM_PainterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
