// What a pointer query over the UI costs: the event system, the spray and grind tools (is the
// finger over a widget?) and the bot (can this button be pressed?) ask many times a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// A HUD-sized canvas: 40 panels of 8 widgets, each widget a button over an image, and a point
// that lands on nothing, so that every graphic is tried.
void BM_RaycastTopOverAHud(benchmark::State& state) {
    Harness h;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    for (int p = 0; p < 40; ++p) {
        GameObject* panel = GameObject::Create("Panel " + std::to_string(p), &root->transform());
        panel->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        panel->AddComponent<CanvasGroup>();
        for (int w = 0; w < 8; ++w) {
            GameObject* widget = GameObject::Create("Widget", &panel->transform());
            auto* rect = widget->AddComponent<RectTransform>();
            rect->SetSizeDelta({40, 40});
            rect->SetAnchoredPosition({float(w * 45 - 160), float(p * 20 - 400)});
            widget->AddComponent<Image>();
            widget->AddComponent<Button>();
        }
    }
    h.Step();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastTop({1070, 1910}));
}
BENCHMARK(BM_RaycastTopOverAHud)->Unit(benchmark::kMicrosecond);

}  // namespace
