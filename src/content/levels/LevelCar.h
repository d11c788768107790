#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct CarModel;

// The car of a level on its stand: the wreck the player works on and, beside it at the same
// place, the restored car whose parts are hidden until a stage puts them on. Both hang from one
// mount, so a move drives them together.
//
//   Stand (Stand) -> Turntable, Car Mount -> Car <n>, Car <n> Restored, Headlight Glow L/R
class LevelCar {
  public:
    static constexpr const char* kWholeCar = "car";
    static constexpr const char* kNewPrefix = "new:";

    LevelCar(const CarModel& model, engine::Transform* parent);

    // The names a catalogue may use for this model: every part of the car, and "car".
    static std::set<std::string> PartNames(const CarModel& model);
    // The parts a paint stage can cover whole from one view, with the colour the restored car has
    // there: the painted panels (hood, trunk, doors).
    static std::map<std::string, engine::Color> PaintableParts(const CarModel& model);

    engine::GameObject* stand() const { return stand_; }
    engine::GameObject* mount() const { return mount_; }
    engine::GameObject* wreck() const { return wreck_; }
    engine::GameObject* restored() const { return restored_; }
    const std::vector<engine::GameObject*>& lights() const { return lights_; }

    // A part of the wreck, or with kNewPrefix of the restored car; kWholeCar is the car itself.
    // Null for an unknown name.
    engine::GameObject* Find(const std::string& name) const;
    // The screws that fix a part, when it has any.
    engine::GameObject* Screws(const engine::GameObject& part) const;
    // World bounds of what an object shows, as the car stands now.
    static engine::Bounds ShownBounds(const engine::GameObject& object);

  private:
    void BuildStand(engine::Transform* parent);
    void AddLights();

    const CarModel& model_;
    engine::GameObject* stand_ = nullptr;
    engine::GameObject* mount_ = nullptr;
    engine::GameObject* wreck_ = nullptr;
    engine::GameObject* restored_ = nullptr;
    std::vector<engine::GameObject*> lights_;
};

}  // namespace content
