#include "platform/ui/CanvasGroup.h"

#include <typeinfo>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combined(const GameObject* object) {
    Effect e;
    // Every button asks every frame, and most scenes hold few groups or none.
    if (object && !object->world()->FindObjectOfType<CanvasGroup>(true)) return e;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        // GetComponents<CanvasGroup>() without its list or a cast: the class is final.
        for (const auto& c : t->gameObject()->components()) {
            const Component& component = *c;
            if (typeid(component) != typeid(CanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (g->destroyRequested() || !g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) return e;
        }
    }
    return e;
}

}  // namespace engine
