#pragma once

class DriftCarController;
class FreeDriveUIManager;
namespace engine {
class GameObject;
class Joystick;
class Transform;
}  // namespace engine

namespace content {

// The drift run's screen: clock, drift score, combo with its bar and spinning rim, the fuel gauge,
// the stick, the swipe hint and the end panel with its tally and the two claim buttons.
class DriftHud {
  public:
    static constexpr int kDriftText = 57;
    static constexpr int kTimeUpText = 59;
    static constexpr int kClaimX3Text = 16;
    static constexpr int kNextText = 19;
    static constexpr int kHintText = 75;

    struct Built {
        engine::Joystick* joystick = nullptr;
        engine::GameObject* stickPanel = nullptr;
    };

    static Built Build(engine::Transform* canvas, FreeDriveUIManager* ui);
    // The car's own widgets: its score, combo text, bar and rim.
    static void Wire(engine::Transform* canvas, DriftCarController* car);

    // The stick and its hint; `ui`, when given, gets them as its widgets.
    static Built Stick(engine::Transform* canvas, FreeDriveUIManager* ui);

  private:
    static void TopBar(engine::Transform* canvas, FreeDriveUIManager* ui);
    static void EndPanel(engine::Transform* canvas, FreeDriveUIManager* ui);
};

}  // namespace content
