#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// Keeps an object out of sight while a cover is on: the engine bay once the new hood goes on,
// so that nothing of it shows through the hood or stops the paint reaching it.
class HiddenUnderCover : public engine::Component {
  public:
    engine::GameObject* cover = nullptr;
    engine::GameObject* hidden = nullptr;

    void LateUpdate() override;
};

}  // namespace content
