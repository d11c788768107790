#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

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

// Rounded boxes and discs of one radius are drawn once: every HUD button asks for one, on every
// scene load. Nothing draws on a sprite's texture, so one texture serves every sprite made here.
// They are white: alpha alone is kept. Drawn when first shown or read: without a window most are
// never looked at.
std::shared_ptr<Texture> Drawn(std::map<int, std::shared_ptr<Texture>>& kept, int radius, int size) {
    std::shared_ptr<Texture>& tex = kept[radius];
    if (tex) return tex;
    tex = Texture::Deferred(
        size, size,
        [radius, size] {
            Texture drawn(size, size, Color(1, 1, 1, 0), Texture::Channels::Alpha);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    drawn.SetPixel(
                        x, y,
                        Color(1, 1, 1,
                              RoundedCoverage(x + 0.5f, y + 0.5f, float(size), float(size), float(radius))));
            return drawn;
        },
        Texture::Channels::Alpha);
    return tex;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture)
        s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(int cornerRadius) {
    static std::map<int, std::shared_ptr<Texture>> kept;
    int r = std::max(1, cornerRadius);
    auto s = Create(Drawn(kept, r, r * 2 + 2), "RoundedRect");
    s->border = Vector4(static_cast<float>(r));
    return s;
}

std::shared_ptr<Sprite> Sprite::Circle(int radius) {
    static std::map<int, std::shared_ptr<Texture>> kept;
    int r = std::max(1, radius);
    return Create(Drawn(kept, r, r * 2), "Circle");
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
