/*
 * Builds tweens for UI widgets by wrapping one property in a getter and a setter and giving the
 * tween a target. The lambdas hold raw pointers, so the target is what ties a tween to the
 * widget's life: the manager kills tweens whose target has gone. Graphics, images and canvas
 * groups are their own target, while the rect transform functions use the game object. Value
 * tweens come from Tweens::To, shakes and punches from ShakeTween, and both pass through Targeted.
 */
#include "platform/tween/UiTweens.h"

#include "platform/GameObject.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Sets the target and hands back the same concrete pointer type, so callers can go on configuring
// a ValueTween or ShakeTween.
template <typename P>
P Targeted(P tween, const Object* target) {
    tween->SetTarget(target);
    return tween;
}

}  // namespace

std::shared_ptr<ValueTween<float>> DOFade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    // Only the alpha is read and written, so a colour changed elsewhere during the fade is kept.
    return Targeted(Tweens::To([g] { return g->color.a; }, [g](float a) { g->SetAlpha(a); }, to, duration),
                    g);
}

std::shared_ptr<ValueTween<Color>> DOColor(Graphic& graphic, const Color& to, float duration) {
    Graphic* g = &graphic;
    // Writes the whole colour, alpha included: run beside a DOFade on the same graphic, the one
    // ticked later in the frame decides the alpha.
    return Targeted(Tweens::To([g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, duration),
                    g);
}

std::shared_ptr<ValueTween<float>> DOFade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    return Targeted(Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration), g);
}

std::shared_ptr<ValueTween<float>> DOFillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Targeted(
        Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration), i);
}

std::shared_ptr<ValueTween<Vector2>> DOAnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* r = &rect;
    return Targeted(Tweens::To([r] { return r->anchoredPosition(); },
                               [r](const Vector2& p) { r->SetAnchoredPosition(p); }, to, duration),
                    rect.gameObject());
}

std::shared_ptr<ValueTween<float>> DOAnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Targeted(Tweens::To([r] { return r->anchoredPosition().x; },
                               [r](float x) {
                                   // The y is read afresh on every step, so an x tween and a y
                                   // tween can run together. With x going to 100 while another
                                   // tween has moved y to 40, this writes {100, 40}.
                                   r->SetAnchoredPosition({x, r->anchoredPosition().y});
                               },
                               to, duration),
                    rect.gameObject());
}

std::shared_ptr<ValueTween<float>> DOAnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Targeted(Tweens::To([r] { return r->anchoredPosition().y; },
                               [r](float y) {
                                   // Mirrors the x version: the current x is carried over, not the
                                   // one from the start.
                                   r->SetAnchoredPosition({r->anchoredPosition().x, y});
                               },
                               to, duration),
                    rect.gameObject());
}

std::shared_ptr<ValueTween<Vector2>> DOSizeDelta(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* r = &rect;
    return Targeted(Tweens::To([r] { return r->sizeDelta(); }, [r](const Vector2& s) { r->SetSizeDelta(s); },
                               to, duration),
                    rect.gameObject());
}

namespace {
ShakeTween::Getter AnchorGetter(RectTransform* r) {
    // ShakeTween works on 3D vectors, so the anchored position is lifted to z = 0 here and the
    // setter drops z again.
    return [r] { return Vector3(r->anchoredPosition(), 0); };
}
ShakeTween::Setter AnchorSetter(RectTransform* r) {
    return [r](const Vector3& p) { r->SetAnchoredPosition({p.x, p.y}); };
}
}  // namespace

std::shared_ptr<ShakeTween> DOShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato,
                                             float randomness, bool snapping, bool fadeOut) {
    // One strength serves both x and y; the zero z keeps the shake in the rectangle's plane.
    ShakeTween::Shake shake{Vector3(strength, strength, 0), vibrato, randomness, snapping, fadeOut};
    return Targeted(ShakeTween::Create(AnchorGetter(&rect), AnchorSetter(&rect), duration, shake),
                    rect.gameObject());
}

std::shared_ptr<ShakeTween> DOPunchAnchorPos(RectTransform& rect, const Vector2& punch, float duration,
                                             int vibrato, float elasticity, bool snapping) {
    ShakeTween::Punch p{Vector3(punch, 0), vibrato, elasticity, snapping};
    return Targeted(ShakeTween::Create(AnchorGetter(&rect), AnchorSetter(&rect), duration, p),
                    rect.gameObject());
}

int DOKill(Component& component, bool complete) {
    // Matches on the component itself, so the rect tweens above, which target the game object, are
    // not stopped by this call.
    return Tweens::Kill(&component, complete);
}

}  // namespace engine
