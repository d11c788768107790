#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

// A rectangle in the parent's rectangle, in logical screen pixels. The object's Transform keeps
// the pivot's position (so moves and tweens of the Transform move the widget); anchors, pivot
// and size place it relative to the parent, whose own size changes keep the anchored position.
class RectTransform final : public Component {
  public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        Vector2 min() const { return {x, y}; }
        Vector2 max() const { return {x + width, y + height}; }
        Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(Vector2 p) const {
            return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
        }
    };
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 p);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretch over the whole parent.
    void Stretch();

    // Local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Corners on the screen: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    RectTransform* parentRect() const;

    void Awake() override { EnsurePlaced(); }

  private:
    // A fresh widget sits at anchored position zero, unless its Transform was already moved.
    void EnsurePlaced() const;
    Vector2 AnchorReference() const;  // in the parent's local space
    Rect ParentRect() const;
    template <typename Change>
    void KeepingPositions(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable bool placed_ = false;
};

}  // namespace engine
