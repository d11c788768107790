#pragma once

#include "platform/EngineSystem.h"

namespace engine {

// Lets the platform services deliver their results (ad callbacks, timed haptics) once a frame,
// in every run: window, headless, tests and the bot alike.
class ServicesSystem : public EngineSystem {
  public:
    int order() const override { return 1000; }
    void OnEndOfFrame() override;
};

}  // namespace engine
