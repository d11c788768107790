#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/render/SpriteVertex.h"

namespace engine {

class RectTransform;
class Texture;

// Anything drawn on a canvas. Builds its triangles in its own rectangle's local space; the UI
// pass moves them onto the screen. raycastTarget widgets catch the pointer.
class Graphic : public Component {
  public:
    Color color{1};
    bool raycastTarget = true;

    // A multiplier from selectable transitions (pressed, disabled), kept apart from color so
    // game code reads back the colour it set.
    Color tint{1};

    RectTransform* rectTransform() const;
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // Local-space triangles, vertex colours already including color and tint (not group alpha).
    virtual void PopulateMesh(std::vector<SpriteVertex>& out) const = 0;
    // True when the screen point should hit this graphic (its rectangle by default).
    virtual bool Raycast(Vector2 screen) const;

    Color drawColor() const { return color * tint; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
