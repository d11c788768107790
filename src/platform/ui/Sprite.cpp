#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace engine {
namespace {

// Coverage of a pixel by a rounded box, from its signed distance.
float RoundedCoverage(float px, float py, float w, float h, float r) {
    float qx = std::abs(px - w * 0.5f) - (w * 0.5f - r);
    float qy = std::abs(py - h * 0.5f) - (h * 0.5f - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture) s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(int cornerRadius) {
    int r = std::max(1, cornerRadius);
    int n = r * 2 + 2;
    auto tex = std::make_shared<Texture>(n, n, Color(1, 1, 1, 0));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            tex->SetPixel(x, y, Color(1, 1, 1, RoundedCoverage(x + 0.5f, y + 0.5f, float(n), float(n), float(r))));
    auto s = Create(tex, "RoundedRect");
    s->border = Vector4(static_cast<float>(r));
    return s;
}

std::shared_ptr<Sprite> Sprite::Circle(int radius) {
    int r = std::max(1, radius);
    auto tex = std::make_shared<Texture>(r * 2, r * 2, Color(1, 1, 1, 0));
    for (int y = 0; y < r * 2; ++y)
        for (int x = 0; x < r * 2; ++x)
            tex->SetPixel(x, y, Color(1, 1, 1, RoundedCoverage(x + 0.5f, y + 0.5f, r * 2.0f, r * 2.0f, float(r))));
    return Create(tex, "Circle");
}

Vector2 Sprite::uvMin() const {
    if (!texture) return {0, 0};
    return {rect.x / texture->width(), rect.y / texture->height()};
}

Vector2 Sprite::uvMax() const {
    if (!texture) return {1, 1};
    return {(rect.x + rect.z) / texture->width(), (rect.y + rect.w) / texture->height()};
}

}  // namespace engine
