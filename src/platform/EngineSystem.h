#pragma once

#include <string>

namespace engine {

// A service the engine ticks at fixed points of every frame (physics, tweens, audio, rendering).
// Systems run in ascending order(), then in the order they were added.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }

    virtual void OnFixedStep() {}       // after the FixedUpdate pass (physics steps here)
    virtual void OnUpdate() {}          // after Update and the frame routines (tweens)
    virtual void OnLateUpdate() {}      // after LateUpdate
    virtual void OnRender() {}          // draws the frame, headless does nothing
    virtual void OnEndOfFrame() {}      // after destruction is flushed
    virtual void OnSceneUnloading() {}  // before the old scene's objects go
    virtual void OnSceneLoaded(const std::string& name) {}
};

}  // namespace engine
