#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::testing {

// Helpers to build widgets at screen positions in the current (headless) engine.
class UiFixture {
  public:
    Canvas* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        auto* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // A widget centred at `center` (screen pixels) of the given size, under `parent`.
    RectTransform* MakeRect(Transform* parent, Vector2 center, Vector2 size,
                            const std::string& name = "Widget") {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        // Centre anchors and pivots: the anchored position is the offset from the parent's centre.
        Vector2 parentCenter = parent ? Vector2(parent->position()) : Vector2(540, 960);
        rt->SetAnchoredPosition(center - parentCenter);
        return rt;
    }
    Image* MakeImage(Transform* parent, Vector2 center, Vector2 size, const std::string& name = "Image") {
        return MakeRect(parent, center, size, name)->gameObject()->AddComponent<Image>();
    }
    Button* MakeButton(Transform* parent, Vector2 center, Vector2 size, int* clicks,
                       const std::string& name = "Button") {
        auto* img = MakeImage(parent, center, size, name);
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }
};

}  // namespace engine::testing
