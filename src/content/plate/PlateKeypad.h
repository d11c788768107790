#pragma once

#include <vector>

class AudioManager;
class LicensePlateManager;
namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

// The plate step's screens: the entry strip, the six character keys (digits above, letters
// below), delete and enter, the typing hint, and the car card with its three prices and the
// button to the offers. Built before the sale, so the keys are listening when it names the plate.
class PlateKeypad {
  public:
    struct Wiring {
        engine::Transform* canvas = nullptr;
        engine::Transform* camera = nullptr;  // shaken on a wrong entry
        AudioManager* audio = nullptr;
        engine::AudioSource* backgroundSound = nullptr;
        std::vector<engine::GameObject*> menuItems;  // hidden at the first key press
        LicensePlateManager* plates = nullptr;       // gets the key labels and the hint
    };
    struct Built {
        engine::CanvasGroup* keypad = nullptr;  // faded out until the car has arrived
        engine::GameObject* carCard = nullptr;
    };

    static Built Build(const Wiring& wiring);

  private:
    static engine::GameObject* CarCard(engine::Transform* canvas, const Wiring& wiring,
                                       engine::Text* prices[3]);
};

}  // namespace content
