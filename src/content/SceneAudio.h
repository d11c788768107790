#pragma once

class AudioManager;

namespace engine {
class Transform;
}

namespace content {

// A scene's AudioManager: its two channels and the synthesised clips in the order its operations
// index them. Every scene that plays sound builds one.
class SceneAudio {
  public:
    static AudioManager* Build(engine::Transform* parent = nullptr);
};

}  // namespace content
