#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace content {

struct LevelEntry;

// Builds every restoration level scene from the level catalogue: the workshop, the car on its
// stand, the main camera with its mover, the HUD, the level driver and the stages.
class LevelBuilder {
  public:
    // Registers each catalogue level under its scene name, in place of a placeholder. False, with
    // the catalogue's fault in *error, when the catalogue cannot be used; nothing is registered then.
    static bool Register(std::string* error);
    static void Build(const LevelEntry& level);

  private:
    static engine::GameObject* BuildCamera();
    static engine::GameObject* BuildPopUp(engine::GameObject* canvas);
};

}  // namespace content
