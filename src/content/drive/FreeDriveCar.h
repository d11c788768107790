#pragma once

namespace engine {
class GameObject;
class Joystick;
class Transform;
}  // namespace engine

namespace content {

struct CarModel;

// The restored car of a level made drivable: its body on a box collider and rigid body, four wheel
// colliders at its wheels, the kit's wheels turning on pivots, an engine note, skid marks and the
// joystick controller. The car's own part colliders are switched off: one box drives better.
class FreeDriveCar {
  public:
    static constexpr float kMass = 1200;

    static engine::GameObject* Build(const CarModel& model, engine::Transform* parent,
                                     engine::Joystick* joystick);
};

}  // namespace content
