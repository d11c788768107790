#pragma once

struct ModifiedData;
namespace engine {
class GameObject;
class Joystick;
class Transform;
}  // namespace engine

namespace content {

// A customised car made drivable for the drift lot: the kit car with every part variant, four
// wheel colliders on the arcade car core, the fitted rims on the turning wheels, skid marks and
// smoke, the engine and skid sounds, and four flames behind it for the combo.
class DriftCar {
  public:
    static constexpr float kMass = 1200;

    // With `drift` the car scores drifts; without, it is the ride's plain car.
    static engine::GameObject* Build(int model, ModifiedData& record, engine::Transform* parent,
                                     engine::Joystick* joystick, bool drift);

  private:
    static void Wheels(engine::GameObject* car, engine::Transform* wheelVariants, int model);
    static void Flames(engine::GameObject* car, int model);
};

}  // namespace content
