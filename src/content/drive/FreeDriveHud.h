#pragma once

class FreeDriveManager;

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace content {

// The free drive's screen: countdown and go texts, the fuel bar, the joystick with its hint and
// the end panel with "Drive" (after a video) and "Sell". Fills in the manager's widgets.
class FreeDriveHud {
  public:
    static constexpr int kGoText = 74;
    static constexpr int kHintText = 75;

    static engine::Joystick* Build(engine::Transform* canvas, FreeDriveManager* manager);

  private:
    static void Countdown(engine::Transform* canvas, FreeDriveManager* manager);
    static void FuelBar(engine::Transform* canvas, FreeDriveManager* manager);
    static engine::Joystick* Stick(engine::Transform* canvas, FreeDriveManager* manager);
    static void EndPanel(engine::Transform* canvas, FreeDriveManager* manager);
};

}  // namespace content
