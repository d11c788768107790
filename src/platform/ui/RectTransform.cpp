/*
 * Works out a widget's rectangle from its anchors, pivot and size delta, and writes the matching
 * local position to its Transform. Sizes are not stored: each request climbs through the parent
 * rectangles until one has no RectTransform above it and uses the screen. Changes to anchors,
 * pivot or size run inside KeepingPositions, which notes the anchored positions, applies the
 * change and writes them back.
 */
#include "platform/ui/RectTransform.h"

#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // GetComponent<RectTransform>() without a cast, the class being final: every size asks up the
    // whole chain of parents.
    for (const auto& c : p->gameObject()->components()) {
        const Component& component = *c;
        if (!component.destroyRequested() && typeid(component) == typeid(RectTransform))
            return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform::Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    // A root widget is laid out on the screen itself, origin bottom left.
    return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    // The pivot chooses the point between the anchors: with anchors 0 and 1 and pivot 0.5, a
    // parent spanning -200..200 gives 0.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + Vector2(pr.width, pr.height) * anchor;
}

Vector2 RectTransform::size() const {
    Rect pr = ParentRect();
    // Equal anchors cancel the parent's share, leaving sizeDelta_ as the size. With anchors 0 and
    // 1, a delta of -20 means 20 less than the parent.
    return Vector2(pr.width, pr.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

RectTransform::Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::EnsurePlaced() const {
    if (placed_ || !gameObject()) return;
    placed_ = true;
    Transform& t = gameObject()->transform();
    if (t.localPosition() == Vector3(0)) {
        Vector2 at = AnchorReference();
        t.SetLocalPosition({at.x, at.y, 0});
    }
}

Vector2 RectTransform::anchoredPosition() const {
    EnsurePlaced();
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // A position set here counts as placed even if it comes out as local zero, so EnsurePlaced
    // will not replace it later.
    placed_ = true;
    Vector3 local = transform().localPosition();
    Vector2 at = AnchorReference() + p;
    transform().SetLocalPosition({at.x, at.y, local.z});
}

template <typename Change>
void RectTransform::KeepingPositions(Change change) {
    EnsurePlaced();
    // Anchored positions are what layouts mean; keep them for this widget and its children.
    std::vector<std::pair<RectTransform*, Vector2>> kept{{this, anchoredPosition()}};
    // Children are measured from this rectangle, so their reference points move with it. Take a
    // centred child at anchored 10 in a parent 100 wide: moving the parent's pivot from 0.5 to 0
    // shifts the reference from 0 to 50, and the child's local x from 10 to 60.
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            kept.push_back({rt, rt->anchoredPosition()});
    change();
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    KeepingPositions([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    KeepingPositions([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    KeepingPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    KeepingPositions([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    KeepingPositions([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Rect pr = ParentRect();
    Vector2 d = sizeDelta_;
    // Solves size() for the delta: a width of 250 with anchors 0 and 0.5 in a parent 400 wide
    // needs 250 - 200 = 50.
    if (axis == Axis::Horizontal)
        d.x = s - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = s - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::Stretch() {
    KeepingPositions([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    });
    // KeepingPositions has just restored the old offset, which would leave the widget shifted
    // against its parent.
    SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vector3 (&c)[4]) const {
    Rect r = rect();
    Matrix4 m = transform().localToWorldMatrix();
    Vector2 pts[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) c[i] = Vector3(m * Vector4(pts[i], 0, 1));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Testing in local space follows the widget's rotation and scale, which a box on the screen
    // would not.
    Matrix4 inv = transform().worldToLocalMatrix();
    Vector3 local = Vector3(inv * Vector4(screen, transform().position().z, 1));
    return rect().Contains(Vector2(local));
}

}  // namespace engine
