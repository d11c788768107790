#pragma once

#include "platform/Component.h"

namespace engine {
class Text;
}

// Frame rate on real time, so it keeps counting while the game is paused.
class FPS : public engine::Component {
  public:
    engine::Text* _fpsText = nullptr;
    float _hudRefreshRate = 1;
    float _timer = 0;

    void Update() override;
};
