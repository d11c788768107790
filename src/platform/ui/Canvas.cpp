/*
 * Sizes root canvases to the screen and lists canvases and their graphics in back-to-front order.
 * Both lists are cached against two change counters, one for components and one for the hierarchy,
 * and rebuilt when either differs. The root order is sorted afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Parents are added before their children, so children come later in the list and draw on top.
void Walk(Transform& t, std::vector<Graphic*>& out) {
    GameObject* go = t.gameObject();
    // An inactive object ends the walk for its whole subtree.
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
    // A canvas under a parent keeps the layout it was given; only a top one is centred and sized
    // to the screen.
    if (!transform().parent()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
        rt->SetAnchoredPosition({0, 0});
    }
}

std::vector<Canvas*> Canvas::SortedRoots() {
    World* world = World::current();
    if (!world) return {};
    // Which canvases are roots changes only with the components or the hierarchy; their orders
    // are plain fields, so the sort is made on every call.
    struct Roots {
        uint64_t world = 0, members = 0, hierarchy = 0;
        std::vector<Canvas*> items;
    };
    // Shared by all calls, so the world's serial is part of the key: pointers from an earlier
    // world are not reused even if both counters match.
    static Roots kept;
    const uint64_t members = world->membersVersion(), hierarchy = Transform::hierarchyChangeCount();
    if (kept.world != world->serial() || kept.members != members || kept.hierarchy != hierarchy) {
        kept.items.clear();
        for (Canvas* c : world->FindObjectsOfType<Canvas>()) {
            Transform* p = c->transform().parent();
            // The search starts at the parent, since starting at the canvas's own object would
            // find the canvas itself.
            if (!p || !p->gameObject()->GetComponentInParent<Canvas>()) kept.items.push_back(c);
        }
        kept.world = world->serial();
        kept.members = members;
        kept.hierarchy = hierarchy;
    }
    std::vector<Canvas*> roots = kept.items;
    // Stable, so equal orders keep their found order: orders 1, 0, 1 become 0, then the two 1s as
    // they were.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
    // Returns a copy, which a later rebuild of the cached list does not alter.
    return Graphics();
}

const std::vector<Graphic*>& Canvas::Graphics() const {
    const uint64_t members = world()->membersVersion(), hierarchy = Transform::hierarchyChangeCount();
    if (drawn_.members != members || drawn_.hierarchy != hierarchy) {
        drawn_.items.clear();
        Walk(transform(), drawn_.items);
        drawn_.members = members;
        drawn_.hierarchy = hierarchy;
    }
    return drawn_.items;
}

}  // namespace engine
