#pragma once

#include "platform/Component.h"

namespace engine {
class Text;
}

// Diagnostic overlay: forces the game's audio back on and shows what the sound setting and the
// global audio state are.
class systemControl : public engine::Component {
  public:
    engine::Text* text = nullptr;

    void Update() override;
};
