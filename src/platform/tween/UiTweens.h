#pragma once

#include <memory>

#include "platform/MathTypes.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class ShakeTween;
template <typename T>
class ValueTween;

// Tween shortcuts for UI widgets. Fades and colours of images and texts (any Graphic) target the
// widget; rect transform tweens target its game object, like the transform tweens, so
// DOKill(transform) stops them too. Fades change only the alpha, never the colour.
std::shared_ptr<ValueTween<float>> DOFade(Graphic& graphic, float to, float duration);
std::shared_ptr<ValueTween<Color>> DOColor(Graphic& graphic, const Color& to, float duration);
std::shared_ptr<ValueTween<float>> DOFade(CanvasGroup& group, float to, float duration);
std::shared_ptr<ValueTween<float>> DOFillAmount(Image& image, float to, float duration);

std::shared_ptr<ValueTween<Vector2>> DOAnchorPos(RectTransform& rect, const Vector2& to, float duration);
std::shared_ptr<ValueTween<float>> DOAnchorPosX(RectTransform& rect, float to, float duration);
std::shared_ptr<ValueTween<float>> DOAnchorPosY(RectTransform& rect, float to, float duration);
std::shared_ptr<ValueTween<Vector2>> DOSizeDelta(RectTransform& rect, const Vector2& to, float duration);
// Shakes the anchored position in the rectangle's plane and ends where it began.
std::shared_ptr<ShakeTween> DOShakeAnchorPos(RectTransform& rect, float duration, float strength = 100,
                                             int vibrato = 10, float randomness = 90, bool snapping = false,
                                             bool fadeOut = true);
std::shared_ptr<ShakeTween> DOPunchAnchorPos(RectTransform& rect, const Vector2& punch, float duration,
                                             int vibrato = 10, float elasticity = 1, bool snapping = false);

// Kills the tweens that target this component (fades, colours, fills).
int DOKill(Component& component, bool complete = false);

}  // namespace engine
