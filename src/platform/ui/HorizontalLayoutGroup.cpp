/*
 * Places the active children of a group in a row by giving each a size and a position from the
 * group's own rectangle. ApplyAll runs SetLayout on the groups it finds in the current world.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

void HorizontalLayoutGroup::SetLayout() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids;
    for (Transform* c : transform().children())
        if (c->gameObject()->activeSelf())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) kids.push_back(rt);
    if (kids.empty()) return;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());

    auto r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float n = static_cast<float>(kids.size());
    // An inner width of 320 with spacing 10 and three children gives (320 - 20) / 3 = 100 each.
    const float share = (innerW - spacing * (n - 1)) / n;
    std::vector<float> widths, slots;
    for (RectTransform* k : kids) {
        float w = childControlWidth && childForceExpandWidth ? share : k->size().x;
        widths.push_back(w);
        // A child wider than its share gets a slot of its own width, so it does not overlap the
        // next.
        slots.push_back(childForceExpandWidth ? std::max(w, share) : w);
    }
    float used = spacing * (n - 1);
    for (float s : slots) used += s;
    // The value is read as rows of three: 5 is column 2, row 1, so right and middle.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float alignX = col * 0.5f, alignY = row * 0.5f;  // 0 left / top, 1 right / bottom
    // When the children overflow, the row starts at the left padding whatever the alignment.
    float x = padding.left + std::max(0.0f, innerW - used) * alignX;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        float h = childControlHeight ? (childForceExpandHeight ? innerH : k->size().y) : k->size().y;
        // With both anchors on the parent's top left corner, the size delta is the size itself and
        // y runs negative downwards.
        k->SetAnchors({0, 1}, {0, 1});
        k->SetSizeDelta({widths[i], h});
        float left = x + (slots[i] - widths[i]) * alignX;
        float top = padding.top + (innerH - h) * alignY;
        Vector2 pivot = k->pivot();
        // The position is that of the pivot: left 10, width 100 and pivot 0.5 give x = 60.
        k->SetAnchoredPosition({left + pivot.x * widths[i], -(top + (1 - pivot.y) * h)});
        x += slots[i] + spacing;
    }
}

void HorizontalLayoutGroup::ApplyAll() {
    World* world = World::current();
    if (!world) return;
    auto groups = world->FindObjectsOfType<HorizontalLayoutGroup>();
    // A nested group reads the rectangle its parent group sets, so parents must go first.
    std::stable_sort(groups.begin(), groups.end(),
                     [](auto* a, auto* b) { return Depth(a->transform()) < Depth(b->transform()); });
    for (auto* g : groups) g->SetLayout();
}

}  // namespace engine
