#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/MathTypes.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace content {

// Draws flat, anti-aliased icons into a square texture from signed-distance shapes. Coordinates
// run 0..1 across the icon, y up; sizes are fractions of the icon's side. Shapes paint over what
// is there, or, after Cut(), punch holes into it.
class IconPainter {
  public:
    using Distance = std::function<float(engine::Vector2)>;  // in icon units, negative inside

    explicit IconPainter(int size = 128);

    IconPainter& Color(engine::Color color);
    IconPainter& Paint();
    IconPainter& Cut();

    IconPainter& Circle(engine::Vector2 center, float radius);
    IconPainter& Ring(engine::Vector2 center, float radius, float width);
    IconPainter& Ellipse(engine::Vector2 center, engine::Vector2 radii);
    // A rounded box turned by `degrees` anticlockwise round its centre.
    IconPainter& Box(engine::Vector2 center, engine::Vector2 size, float corner = 0, float degrees = 0);
    IconPainter& Line(engine::Vector2 a, engine::Vector2 b, float width);
    IconPainter& Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    IconPainter& Shape(const Distance& distance);

    std::shared_ptr<engine::Texture> texture() const { return texture_; }
    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name) const;
    // A sprite of an icon painted by `paint` when first shown or read: a scene played without a
    // window never looks at most of its pictures.
    static std::shared_ptr<engine::Sprite> Later(int size, const std::string& name,
                                                 std::function<void(IconPainter&)> paint);

  private:
    // Where a shape can reach, in icon units; pixels outside it are left alone.
    struct Reach {
        engine::Vector2 lo{-1e9f}, hi{1e9f};
    };
    static Reach Around(engine::Vector2 center, engine::Vector2 extent);
    IconPainter& Shape(const Distance& distance, Reach reach);
    void Blend(uint8_t* pixel, float coverage) const;

    int size_;
    std::shared_ptr<engine::Texture> texture_;
    engine::Color color_{1};
    bool cut_ = false;
};

}  // namespace content
