#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

void Walk(Transform& t, std::vector<Graphic*>& out) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    // GetComponents<Graphic>() without its list: the bot and the event system walk every frame.
    for (const auto& c : go->components())
        if (!c->destroyRequested())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (Transform* child : t.children()) Walk(*child, out);
}

}  // namespace

void Canvas::Awake() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    if (!transform().parent()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
        rt->SetAnchoredPosition({0, 0});
    }
}

std::vector<Canvas*> Canvas::SortedRoots() {
    std::vector<Canvas*> roots;
    World* world = World::current();
    if (!world) return roots;
    for (Canvas* c : world->FindObjectsOfType<Canvas>()) {
        Transform* p = c->transform().parent();
        if (!p || !p->gameObject()->GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
    std::vector<Graphic*> out;
    Walk(transform(), out);
    return out;
}

}  // namespace engine
