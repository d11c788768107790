#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combined(const GameObject* object) {
    Effect e;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        // GetComponents<CanvasGroup>() without its list: every button asks every frame.
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || g->destroyRequested() || !g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) return e;
        }
    }
    return e;
}

}  // namespace engine
