#include "content/hud/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using engine::Vector2;

namespace content {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

}  // namespace

IconPainter::IconPainter(int size) : size_(size), texture_(std::make_shared<engine::Texture>(size, size, engine::Color(1, 1, 1, 0))) {}

IconPainter& IconPainter::Color(engine::Color color) {
    color_ = color;
    return *this;
}

IconPainter& IconPainter::Paint() {
    cut_ = false;
    return *this;
}

IconPainter& IconPainter::Cut() {
    cut_ = true;
    return *this;
}

// Coverage from the distance at each pixel centre, a one-pixel soft edge.
IconPainter& IconPainter::Shape(const Distance& distance) {
    float pixel = 1.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            Vector2 p{(x + 0.5f) * pixel, (y + 0.5f) * pixel};
            float coverage = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            engine::Color dst = texture_->GetPixel(x, y);
            if (cut_) {
                dst.a *= 1 - coverage;
            } else {
                float a = color_.a * coverage;
                float outA = a + dst.a * (1 - a);
                engine::Color rgb = outA > 0 ? (color_ * a + dst * dst.a * (1 - a)) / outA : color_;
                dst = engine::Color(rgb.r, rgb.g, rgb.b, outA);
            }
            texture_->SetPixel(x, y, dst);
        }
    texture_->MarkAllDirty();
    return *this;
}

IconPainter& IconPainter::Circle(Vector2 c, float r) {
    return Shape([=](Vector2 p) { return glm::length(p - c) - r; });
}

IconPainter& IconPainter::Ring(Vector2 c, float r, float w) {
    return Shape([=](Vector2 p) { return std::abs(glm::length(p - c) - r) - w / 2; });
}

// Scaled-circle distance: close enough near the edge, which is all the soft edge needs.
IconPainter& IconPainter::Ellipse(Vector2 c, Vector2 radii) {
    return Shape([=](Vector2 p) {
        Vector2 q = (p - c) / radii;
        return (glm::length(q) - 1) * std::min(radii.x, radii.y);
    });
}

IconPainter& IconPainter::Box(Vector2 c, Vector2 size, float corner, float degrees) {
    float rad = glm::radians(degrees);
    float cs = std::cos(rad), sn = std::sin(rad);
    Vector2 half = size * 0.5f;
    return Shape([=](Vector2 p) {
        Vector2 d = p - c;
        Vector2 local{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
        Vector2 q = glm::abs(local) - half + Vector2(corner);
        return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    });
}

IconPainter& IconPainter::Line(Vector2 a, Vector2 b, float w) {
    return Shape([=](Vector2 p) { return SegmentDistance(p, a, b) - w / 2; });
}

IconPainter& IconPainter::Triangle(Vector2 a, Vector2 b, Vector2 c) {
    float orientation = Cross(b - a, c - a) >= 0 ? 1.0f : -1.0f;
    return Shape([=](Vector2 p) {
        float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
        bool inside = orientation * Cross(b - a, p - a) >= 0 && orientation * Cross(c - b, p - b) >= 0 &&
                      orientation * Cross(a - c, p - c) >= 0;
        return inside ? -edge : edge;
    });
}

std::shared_ptr<engine::Sprite> IconPainter::ToSprite(const std::string& name) const {
    texture_->name = name;
    return engine::Sprite::Create(texture_, name);
}

}  // namespace content
