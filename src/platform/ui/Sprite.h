#pragma once

#include <memory>
#include <string>

#include "platform/MathTypes.h"

namespace engine {

class Texture;

// A picture cut from a texture. border (left, bottom, right, top, in texture pixels) marks the
// edges that sliced images keep unstretched.
class Sprite {
  public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector4 rect{0};    // x, y, width, height in texture pixels, origin bottom left
    Vector4 border{0};  // left, bottom, right, top

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "Sprite");
    // A white rounded rectangle with anti-aliased corners, sliced at the corners: tint it with the
    // image colour for buttons and panels.
    static std::shared_ptr<Sprite> RoundedRect(int cornerRadius);
    static std::shared_ptr<Sprite> Circle(int radius);

    Vector2 uvMin() const;
    Vector2 uvMax() const;
    Vector2 size() const { return {rect.z, rect.w}; }
};

}  // namespace engine
