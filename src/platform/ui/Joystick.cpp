/*
 * Turns pointer positions into a stick direction held in input_, and places the handle from it.
 * Each press or drag computes the direction afresh, while release and disabling set it to zero.
 */
#include "platform/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Joystick::area() const {
    return background ? background : GetComponent<RectTransform>();
}

void Joystick::OnDrag(const PointerEventData& e) {
    RectTransform* bg = area();
    if (!bg) return;
    Vector2 radius = bg->size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    Vector3 corners[4];
    bg->GetWorldCorners(corners);
    // Opposite corners average to the centre wherever the pivot is.
    Vector2 center = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    Vector2 v = (e.position - center) / radius;
    // The locked axis goes before the length is taken, so it neither helps to pass the dead zone
    // nor shortens the other axis when v is normalised.
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    float m = glm::length(v);
    if (m < deadZone)
        v = Vector2(0);
    else if (m > 1)
        v /= m;
    input_ = v;
    PlaceHandle();
}

void Joystick::OnPointerUp(const PointerEventData&) {
    input_ = Vector2(0);
    PlaceHandle();
}

void Joystick::OnDisable() {
    input_ = Vector2(0);
    PlaceHandle();
}

void Joystick::PlaceHandle() {
    if (RectTransform* bg = area(); handle && bg)
        handle->SetAnchoredPosition(input_ * bg->size() * 0.5f * handleRange);
}

}  // namespace engine
