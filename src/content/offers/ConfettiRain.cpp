/*
 * Moves and spins each child that has a RectTransform every frame, wrapping it from below the
 * screen to above it.
 */
#include "content/offers/ConfettiRain.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace content {

void ConfettiRain::Update() {
    float dt = engine::Time::deltaTime();
    int index = 0;
    for (engine::Transform* bit : transform().children()) {
        auto* rect = bit->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Six speeds in turn, 0.7 to 1.2 times `fallSpeed`: 364 to 624 pixels per second at the
        // default 520.
        float speed = fallSpeed * (0.7f + 0.1f * static_cast<float>(index++ % 6));
        engine::Vector2 at = rect->anchoredPosition();
        at.y -= speed * dt;
        // At height 1920 a bit passing -1000 goes up by 2000. Adding, not setting 1000, keeps its
        // overshoot and so the spacing.
        if (at.y < -height / 2 - 40) at.y += height + 80;
        rect->SetAnchoredPosition(at);
        bit->Rotate(engine::Vector3(0, 0, 140 * dt), engine::Transform::Space::Self);
    }
}

}  // namespace content
