/*
 * Keeps a CPU paint layer beside the base it can return to, and blends brush stamps into it. The
 * layer is built once, on demand, and the accessors, Reset, Rebase and Stamp go through that step
 * first. A stamp becomes a clamped texel rectangle, the brush fills weights_ for it, and Apply
 * blends those weights row by row. The layer, base_ and alpha_ share one size and texel order, so
 * one index serves all three.
 */
#include "platform/paint/PaintableTexture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include "platform/paint/PaintBrush.h"
#include "platform/paint/StampBlend.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

int ToByte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A texel index near v, in [0, size - 1]; clamped before the cast so a huge brush stays defined.
int Clamped(float v, int size) {
    return static_cast<int>(std::clamp(std::floor(v), 0.0f, float(size - 1)));
}

constexpr float kMinRadius = 1.0f / 16;

// The layer is RGBA: an alpha-only source is read as the white it shows.
std::shared_ptr<Texture> AsRgba(std::shared_ptr<Texture> source) {
    if (!source || source->channels() == 4) return source;
    auto rgba = std::make_shared<Texture>(source->width(), source->height());
    for (int y = 0; y < source->height(); ++y)
        for (int x = 0; x < source->width(); ++x) rgba->SetPixel(x, y, source->GetPixel(x, y));
    return rgba;
}

struct Tint8 {
    uint8_t c[4];
    explicit Tint8(const Color& t)
        : c{uint8_t(ToByte(t.r)), uint8_t(ToByte(t.g)), uint8_t(ToByte(t.b)), uint8_t(ToByte(t.a))} {}
    uint8_t Apply(const uint8_t* base, int channel) const {
        // Rounds to nearest, and a tint byte of 255 gives the base byte back exactly: base 200
        // with tint 128 gives (25600 + 127) / 255 = 100. StampBlend rounds the same way, so Reset
        // and a full-weight restore agree.
        return static_cast<uint8_t>((base[channel] * c[channel] + 127) / 255);
    }
};

// First and one past the last non-zero weight of a row; equal when there is none.
std::pair<int, int> Span(const uint8_t* w, int n) {
    // The weights 0, 0, 9, 0, 4, 0 give {2, 5}: a zero between the ends stays in, as a zero weight
    // changes nothing. An all-zero row ends with both at n.
    int first = 0, last = n;
    while (first < n && w[first] == 0) ++first;
    while (last > first && w[last - 1] == 0) --last;
    return {first, last};
}

// A texel already at a blend's target keeps its value whatever its weight (alpha over: the paint
// colour, opaque; restore: the base), so a row's blend skips those at either end: along a stroke
// most texels under a stamp were painted by the stamps before it. Erasing is cheaper than the
// looking, so it blends its rows whole.
class SettledTexels {
  public:
    // The paint's own alpha is left out because AlphaOver moves a texel's alpha toward 255 even
    // for translucent paint; a texel with this colour but alpha 200 is not settled yet.
    SettledTexels(BrushBlend blend, const uint8_t color[4], const uint8_t tint[4])
        : blend_(blend),
          paint_(uint32_t(color[0]) | uint32_t(color[1]) << 8 | uint32_t(color[2]) << 16 | 0xFF000000u),
          // A tinted restore aims at the base times the tint: it skips nothing.
          untinted_((tint[0] & tint[1] & tint[2] & tint[3]) == 0xFF) {}

    // Narrows [first, last) of a row; rgba and base point at texel 0 of the row.
    void Trim(const uint8_t* rgba, const uint8_t* base, int& first, int& last) const {
        switch (blend_) {
            case BrushBlend::AlphaOver:
                return Narrow(first, last, [&](int i) { return Word(rgba, i) == paint_; });
            case BrushBlend::Erase:
                return;
            case BrushBlend::Restore:
                if (untinted_) Narrow(first, last, [&](int i) { return Word(rgba, i) == Word(base, i); });
                return;
        }
    }

  private:
    static uint32_t Word(const uint8_t* p, int i) {
        uint32_t v;
        std::memcpy(&v, p + size_t(i) * 4, 4);
        return v;
    }

    template <typename Settled>
    static void Narrow(int& first, int& last, Settled settled) {
        while (first < last && settled(first)) ++first;
        while (last > first && settled(last - 1)) --last;
    }

    BrushBlend blend_;
    uint32_t paint_;
    bool untinted_;
};

struct Extent {
    // The inverted start makes the first Add set all four sides. x1 and y1 are inclusive: adding
    // (3, 2) and (7, 5) gives a rectangle at (3, 2), 5 wide and 4 high.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    Texture::Rect rect() const {
        return x1 < x0 ? Texture::Rect{} : Texture::Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

}  // namespace

void PaintableTexture::Start() {
    EnsureBuilt();
}

Texture& PaintableTexture::texture() {
    EnsureBuilt();
    return *layer_;
}

const Texture& PaintableTexture::base() {
    EnsureBuilt();
    return *base_;
}

const std::vector<uint8_t>& PaintableTexture::alphaPlane() {
    EnsureBuilt();
    return alpha_;
}

int PaintableTexture::width() {
    return texture().width();
}
int PaintableTexture::height() {
    return texture().height();
}

std::shared_ptr<Texture> PaintableTexture::SourceTexture() const {
    if (baseTexture) return baseTexture;
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer && renderer->sharedMaterial) return renderer->sharedMaterial->mainTexture;
    return nullptr;
}

void PaintableTexture::BuildBase() {
    std::shared_ptr<Texture> source = AsRgba(SourceTexture());
    const int width = std::max(1, textureWidth), height = std::max(1, textureHeight);
    // Nothing writes a render-only texture: at the layer's size it serves as the base itself.
    if (source && source->renderOnly && source->width() == width && source->height() == height) {
        base_ = std::move(source);
        return;
    }
    auto base = std::make_shared<Texture>(width, height);
    base_ = base;
    if (!source) return;
    if (source->width() == base->width() && source->height() == base->height()) {
        base->CopyFrom(*source);
        return;
    }
    // Strides of 0 mean tightly packed rows. Naming channel 3 as alpha makes the filter weight
    // colours by it, so transparent texels don't bleed their colour into visible ones; the linear
    // colour space averages the bytes as stored.
    stbir_resize_uint8_generic(source->pixels(), source->width(), source->height(), 0, base->pixels(),
                               base->width(), base->height(), 0, 4, 3, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
}

void PaintableTexture::EnsureBuilt() {
    // layer_ doubles as the built flag, so later edits to baseTexture or the size fields do
    // nothing by themselves; tint is read afresh by each reset and stamp.
    if (layer_) return;
    // Runs before the renderer is given the layer, so SourceTexture still sees the texture the
    // material came with.
    BuildBase();
    layer_ = std::make_shared<Texture>(base_->width(), base_->height());
    layer_->name = gameObject()->name + " (Paint)";
    layer_->CopyFrom(*base_);
    alpha_.resize(size_t(layer_->width()) * layer_->height());
    for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = layer_->pixels()[i * 4 + 3];
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material()->mainTexture = layer_;
}

void PaintableTexture::Reset() {
    EnsureBuilt();
    Tint8 t(tint);
    const uint8_t* src = base_->pixels();
    uint8_t* dst = layer_->pixels();
    for (size_t i = 0; i < alpha_.size(); ++i) {
        for (int ch = 0; ch < 4; ++ch) dst[i * 4 + ch] = t.Apply(src + i * 4, ch);
        alpha_[i] = dst[i * 4 + 3];
    }
    layer_->MarkAllDirty();
}

void PaintableTexture::Rebase(std::shared_ptr<Texture> source) {
    EnsureBuilt();
    baseTexture = std::move(source);
    // The size fields may have been edited since the build, while Apply reads base_ and layer_ at
    // the same offsets, so the new base is forced to the layer's real size.
    textureWidth = layer_->width();
    textureHeight = layer_->height();
    BuildBase();
}

Texture::Rect PaintableTexture::Stamp(Vector2 uv, float radius, const PaintBrush& brush) {
    EnsureBuilt();
    // The negated test also turns away a NaN radius. TexelsPerWorldUnit returns 0 for a bad
    // triangle, so the zero radius a painter derives from it ends here too.
    if (!(radius > 0) || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return {};
    // Keeps the brush's fixed-point distances in range; nothing that small shows anyway.
    radius = std::max(radius, kMinRadius);
    const int w = layer_->width(), h = layer_->height();
    const float cx = uv.x * w, cy = uv.y * h;
    // Both ends are inclusive: with w = 512, uv.x = 0.5 and a radius of 10, cx is 256, x0 is 246
    // and x1 is 266, so the area is 21 texels wide.
    const int x0 = Clamped(cx - radius, w), x1 = Clamped(cx + radius, w);
    const int y0 = Clamped(cy - radius, h), y1 = Clamped(cy + radius, h);
    const Texture::Rect area{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // The buffer is reused between stamps and isn't cleared; that works because Rasterize writes
    // each texel of the area, zeros included.
    weights_.resize(size_t(area.w) * area.h);
    brush.Rasterize(cx, cy, radius, area.x, area.y, area.w, area.h, weights_.data());
    Texture::Rect r = Apply(area, brush);
    layer_->MarkDirty(r.x, r.y, r.w, r.h);
    return r;
}

Texture::Rect PaintableTexture::Apply(const Texture::Rect& area, const PaintBrush& brush) {
    const Tint8 color(brush.color), t(tint);
    const SettledTexels settled(brush.blend, color.c, t.c);
    const int w = layer_->width();
    Extent written;
    for (int j = 0; j < area.h; ++j) {
        const uint8_t* weights = &weights_[size_t(j) * area.w];
        auto [first, last] = Span(weights, area.w);
        if (first == last) continue;
        // Taken before Trim, so a stamp over settled paint still reports its whole footprint. The
        // two ends of the span are enough to stretch the rectangle over the row.
        written.Add(area.x + first, area.y + j);
        written.Add(area.x + last - 1, area.y + j);
        const size_t row = size_t(area.y + j) * w + area.x;
        settled.Trim(layer_->pixels() + row * 4, base_->pixels() + row * 4, first, last);
        if (first == last) continue;
        const size_t texel = row + first;
        uint8_t* px = layer_->pixels() + texel * 4;
        uint8_t* alpha = &alpha_[texel];
        const int n = last - first;
        switch (brush.blend) {
            case BrushBlend::AlphaOver:
                StampBlend::AlphaOver(px, alpha, weights + first, n, color.c);
                break;
            case BrushBlend::Erase:
                StampBlend::Erase(px, alpha, weights + first, n);
                break;
            case BrushBlend::Restore:
                StampBlend::Restore(px, alpha, base_->pixels() + texel * 4, weights + first, n, t.c);
                break;
        }
    }
    return written.rect();
}

// Divides the triangle's perimeter in texels by its perimeter in world space, which averages a
// stretched mapping over the edges. Sides totalling 2 units that map to 200 texels give 100, and a
// brush of size 0.1 then gets a radius of 0.1 * 0.5 * 100 = 5 texels.
float PaintableTexture::TexelsPerWorldUnit(int triangle) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || triangle < 0) return 0;
    const Mesh& mesh = *filter->mesh;
    if (size_t(triangle) >= mesh.triangleCount()) return 0;
    const Vector2 size(width(), height());
    Vector3 p[3];
    Vector2 t[3];
    for (int k = 0; k < 3; ++k) {
        uint32_t v = mesh.indices[size_t(triangle) * 3 + k];
        if (v >= mesh.positions.size() || v >= mesh.uvs.size()) return 0;
        p[k] = transform().TransformPoint(mesh.positions[v]);
        t[k] = mesh.uvs[v] * size;
    }
    float world = 0, texels = 0;
    for (int k = 0; k < 3; ++k) {
        world += glm::length(p[(k + 1) % 3] - p[k]);
        texels += glm::length(t[(k + 1) % 3] - t[k]);
    }
    return world > 1e-12f ? texels / world : 0;
}

}  // namespace engine
