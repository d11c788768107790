#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace content {

class LevelCar;

// The parts around a part that a stage frees hold it only by its fixings: once it is loose they
// let it fall past them to the floor instead of catching it, and the new part slides in over it
// where it lies. Every ray still finds them (they only stop being solid).
class FallClear {
  public:
    static constexpr float kClearance = 0.03f;

    static void Around(const LevelCar& car, const std::vector<engine::GameObject*>& freed);
};

}  // namespace content
