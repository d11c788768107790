// Text: what a label costs per frame. PopulateMesh is what the UI pass calls every frame; a fresh
// Text each iteration pays for shaping, a kept one only for laying out its cached glyphs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// About 40 characters each, from the language files.
const char* const kLabels[] = {
    "Hold and move to sand off the rust today",
    "اضغط مطولًا وحرّك لصنفرة الصدأ عن السيارة",
    "जंग घिसने के लिए दबाकर रखें और घुमाएँ अभी",
    "กดค้างแล้วลากเพื่อขัดสนิมออกจากรถคันนี้นะ",
};
const char* const kNames[] = {"English", "Arabic", "Hindi", "Thai"};

engine::Text* MakeLabel(engine::Transform* parent, const char* text) {
    auto* go = engine::GameObject::Create("Label", parent);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({900, 120});
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 40;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

void BM_KeptLabel(benchmark::State& state) {
    engine::Harness h;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::Text* label = MakeLabel(&canvas->transform(), kLabels[state.range(0)]);
    std::vector<engine::SpriteVertex> mesh;
    for (auto _ : state) {
        mesh.clear();
        label->PopulateMesh(mesh);
        benchmark::DoNotOptimize(mesh.data());
    }
    state.SetLabel(kNames[state.range(0)]);
}

// A label whose text changes every frame (a counter) and so is shaped each time.
void BM_ChangingLabel(benchmark::State& state) {
    engine::Harness h;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::Text* label = MakeLabel(&canvas->transform(), "");
    const std::string texts[2] = {kLabels[state.range(0)], std::string(kLabels[state.range(0)]) + " "};
    std::vector<engine::SpriteVertex> mesh;
    size_t frame = 0;
    for (auto _ : state) {
        label->text = texts[++frame % 2];
        mesh.clear();
        label->PopulateMesh(mesh);
        benchmark::DoNotOptimize(mesh.data());
    }
    state.SetLabel(kNames[state.range(0)]);
}

}  // namespace

BENCHMARK(BM_KeptLabel)->DenseRange(0, 3);
BENCHMARK(BM_ChangingLabel)->DenseRange(0, 3);
