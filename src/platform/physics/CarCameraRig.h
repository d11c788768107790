#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/MathTypes.h"

namespace engine {

class Transform;

// A chase camera for a car with a few presets to switch between (a key on keyboards). Put it on
// the camera; it follows `target` behind and above, in the car's frame, turning with it.
class CarCameraRig : public Component {
  public:
    struct Preset {
        std::string name;
        Vector3 offset{0, 2.2f, -5.5f};  // in the car's frame
        float lookHeight = 0.8f;         // metres above the car's origin it looks at
        float followSpeed = 6;           // share of the distance closed per second
    };

    Transform* target = nullptr;
    std::vector<Preset> presets{{"Chase", {0, 2.2f, -5.5f}, 0.8f, 6},
                                {"Far", {0, 4.5f, -10}, 0.5f, 4},
                                {"Bumper", {0, 1.1f, 2.2f}, 1.0f, 30}};
    int active = 0;
    KeyCode switchKey = KeyCode::Tab;  // keyboards switch presets with it

    const Preset& activePreset() const;
    void NextPreset();
    // Puts the camera where the active preset wants it at once.
    void Snap();

    void LateUpdate() override;

  private:
    Vector3 Wanted(const Preset& preset) const;
};

}  // namespace engine
