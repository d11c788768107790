#pragma once

#include "platform/Component.h"

namespace engine {

class GameObject;

// Fades, disables and hides from the pointer a whole subtree of widgets at once.
class CanvasGroup final : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of every enabled group on the object and its ancestors, stopping at a
    // group that ignores its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Combined(const GameObject* object);
};

}  // namespace engine
