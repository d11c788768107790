#pragma once

#include <string>
#include <vector>

#include "platform/MathTypes.h"
#include "ui/ButtonEffectType.h"

class ButtonEffectX;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The designs a rewarded button can take, side by side under its switch; the remote value
// "rw_button" picks one. Every design is an animated button with the video icon and a caption.
class RewardButtonDesigns {
  public:
    struct Look {
        engine::Vector2 size{900, 160};
        engine::Color color{1, 0.7f, 0.15f, 1};
        int textNumber = 0;
        std::string fallback;
        bool secondLine = false;  // a smaller line under the caption (ButtonEffectX::redText)
    };

    // In variant order: springy pulse, 3D press, 3D press with a shine, pulse with a shine,
    // light ring, rolling wheel.
    static const std::vector<ButtonEffectType>& Variants();
    static std::vector<engine::GameObject*> BuildAll(engine::Transform* parent, const Look& look);
    // The countdown design that "claim_offer_button" forces: its face empties in four seconds.
    static engine::GameObject* Timer(engine::Transform* parent, const Look& look);

  private:
    static engine::GameObject* Design(engine::Transform* parent, const Look& look, ButtonEffectType type);
    static void Flat(engine::GameObject* root, ButtonEffectX* effect, const Look& look);
    static void Raised(engine::GameObject* root, ButtonEffectX* effect, const Look& look);
    static void Dressing(engine::Transform* face, ButtonEffectX* effect, const Look& look,
                         ButtonEffectType type);
    static void Captions(engine::Transform* face, ButtonEffectX* effect, const Look& look);
};

}  // namespace content
