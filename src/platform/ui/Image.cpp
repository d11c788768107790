/*
 * Builds the triangles of a UI image and appends them to a vertex list. PopulateMesh is the entry:
 * it picks a builder by type, and the builder takes the rectangle from the RectTransform and the
 * UV range from the active sprite. Positions are local to the widget, with its pivot at the
 * origin. Without a sprite the UV range falls back to 0..1, except in the sliced builder, which
 * needs a sprite and is called only when there is one.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace engine {
namespace {

struct Box {
    Vector2 min, max;
};

// The triangles a-b-d and a-d-e share the diagonal from bottom left to top right. The list has no
// indices, so both shared corners are written twice.
void Quad(std::vector<SpriteVertex>& out, Box pos, Box uv, const Color& c) {
    SpriteVertex a{{pos.min.x, pos.min.y, 0}, {uv.min.x, uv.min.y}, c};
    SpriteVertex b{{pos.min.x, pos.max.y, 0}, {uv.min.x, uv.max.y}, c};
    SpriteVertex d{{pos.max.x, pos.max.y, 0}, {uv.max.x, uv.max.y}, c};
    SpriteVertex e{{pos.max.x, pos.min.y, 0}, {uv.max.x, uv.min.y}, c};
    out.insert(out.end(), {a, b, d, a, d, e});
}

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return a + (b - a) * t;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // The fill builders count on this range: 1 - fillAmount_ stays a fraction of the rectangle,
    // and the radial sweep stays within one turn.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture : nullptr;
}

void Image::PopulateMesh(std::vector<SpriteVertex>& out) const {
    // The builders dereference rectTransform() without a test of their own.
    if (!rectTransform()) return;
    switch (type) {
        case Type::Simple:
            Simple(out);
            break;
        case Type::Sliced:
            activeSprite() ? Sliced(out) : Simple(out);
            break;
        case Type::Filled:
            if (fillMethod == FillMethod::Radial360)
                FilledRadial(out);
            else
                FilledLinear(out);
            break;
    }
}

void Image::Simple(std::vector<SpriteVertex>& out) const {
    auto r = rectTransform()->rect();
    Box pos{r.min(), r.max()};
    const auto& s = activeSprite();
    if (preserveAspect && s && s->size().x > 0 && s->size().y > 0) {
        // The smaller ratio keeps the whole sprite inside: 100x50 in a 200x200 rectangle gives k =
        // min(2, 4) = 2, so 200x100 about the centre.
        float k = std::min(r.width / s->size().x, r.height / s->size().y);
        Vector2 half = s->size() * k * 0.5f;
        pos = {r.center() - half, r.center() + half};
    }
    Quad(out, pos, {s ? s->uvMin() : Vector2(0), s ? s->uvMax() : Vector2(1)}, drawColor());
}

void Image::Sliced(std::vector<SpriteVertex>& out) const {
    auto r = rectTransform()->rect();
    const Sprite& s = *activeSprite();
    Vector4 b = s.border;
    // Borders wider than the rectangle shrink together so the corners still meet.
    float kx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    float ky = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    // Four cut lines bound three columns. With left and right borders of 30 on a width of 40, kx
    // is 40 / 60, so both inner lines fall at r.x + 20 and the middle column closes up.
    float xs[4] = {r.x, r.x + b.x * kx, r.x + r.width - b.z * kx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * ky, r.y + r.height - b.w * ky, r.y + r.height};
    Vector2 uv0 = s.uvMin(), uv1 = s.uvMax(), sz = s.size();
    // The UV cuts use the unshrunk border, so a squeezed corner still shows its whole piece of the
    // picture. A left border of 16 on a sprite 64 wide cuts a quarter of the way along the range.
    float us[4] = {uv0.x, uv0.x + (uv1.x - uv0.x) * (sz.x > 0 ? b.x / sz.x : 0),
                   uv1.x - (uv1.x - uv0.x) * (sz.x > 0 ? b.z / sz.x : 0), uv1.x};
    float vs[4] = {uv0.y, uv0.y + (uv1.y - uv0.y) * (sz.y > 0 ? b.y / sz.y : 0),
                   uv1.y - (uv1.y - uv0.y) * (sz.y > 0 ? b.w / sz.y : 0), uv1.y};
    // Cells without width or height are skipped, so a zero border adds no empty quads.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                Quad(out, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}},
                     drawColor());
}

void Image::FilledLinear(std::vector<SpriteVertex>& out) const {
    if (fillAmount_ <= 0) return;
    auto r = rectTransform()->rect();
    const auto& s = activeSprite();
    Vector2 uv0 = s ? s->uvMin() : Vector2(0), uv1 = s ? s->uvMax() : Vector2(1);
    // Corners of the filled part as fractions of the rectangle. The same fractions cut the UVs, so
    // the picture is uncovered, not squeezed: 0.25 spans 0..0.25 from origin 0 and 0.75..1 from
    // the other end.
    Vector2 t0{0, 0}, t1{1, 1};
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin == 0)
        t1[axis] = fillAmount_;
    else
        t0[axis] = 1 - fillAmount_;
    Vector2 size{r.width, r.height};
    Quad(out, {r.min() + size * t0, r.min() + size * t1}, {Lerp2(uv0, uv1, t0), Lerp2(uv0, uv1, t1)},
         drawColor());
}

void Image::FilledRadial(std::vector<SpriteVertex>& out) const {
    if (fillAmount_ <= 0) return;
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    auto r = rectTransform()->rect();
    const auto& s = activeSprite();
    Vector2 uv0 = s ? s->uvMin() : Vector2(0), uv1 = s ? s->uvMax() : Vector2(1);
    Vector2 c = r.center(), half{r.width * 0.5f, r.height * 0.5f};
    // The vertex lambda divides by the width and height, so an empty rectangle has to stop here.
    if (half.x <= 0 || half.y <= 0) return;
    const float starts[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom, right, top, left
    float a0 = starts[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = fillAmount_ * kTau;
    // Break the sweep at the rectangle's corners so every fan triangle has a straight outer edge.
    std::vector<float> steps{0, sweep};
    for (Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        float ang = std::atan2(corner.y * half.y, corner.x * half.x);
        // How far along the sweep this corner lies. The two added turns keep the fmod argument
        // positive, as fmod keeps the sign of its input. On a square filled clockwise from the
        // top, the top right corner gives (pi/4 - pi/2) * -1 = pi/4.
        float sstep = std::fmod((ang - a0) * dir + 2 * kTau, kTau);
        if (sstep > 0 && sstep < sweep) steps.push_back(sstep);
    }
    // The corners were visited in a fixed order, whatever the start and direction; neighbours in
    // steps must be neighbours on the outline for the fan to come out right.
    std::sort(steps.begin(), steps.end());
    auto edgePoint = [&](float sstep) {
        float ang = a0 + dir * sstep;
        Vector2 d{std::cos(ang), std::sin(ang)};
        // The ray leaves through the side it meets first, hence the smaller distance. A direction
        // parallel to a pair of sides gets a huge distance, which takes that pair out of the
        // choice.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto vertex = [&](Vector2 p) {
        Vector2 t = (p - r.min()) / Vector2(r.width, r.height);
        return SpriteVertex{{p.x, p.y, 0}, Lerp2(uv0, uv1, t), drawColor()};
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        out.insert(out.end(), {vertex(c), vertex(edgePoint(steps[i])), vertex(edgePoint(steps[i + 1]))});
}

}  // namespace engine
