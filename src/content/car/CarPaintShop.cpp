#include "content/car/CarPaintShop.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

// Gradient noise an order of magnitude cheaper than GLM's, which dominated a level's build time.
#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include "content/car/BakeWorkers.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace content {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kMinTexture = 16;
constexpr int kMaxTexture = 1024;
constexpr int kBleed = 4;

float Noise(const Vector3& p) {
    return stb_perlin_noise3(p.x, p.y, p.z, 0, 0, 0);
}

float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Fractal noise in about -1..1.
float Fbm(Vector3 p, int octaves) {
    float sum = 0, amp = 0.5f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(p);
        p *= 2.03f;
        amp *= 0.5f;
    }
    return sum * 1.6f;
}

Color Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float Luma(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

const Color kMud{0.32f, 0.26f, 0.18f, 1};
const Color kRustLight{0.5f, 0.24f, 0.08f, 1};
const Color kRustDark{0.24f, 0.11f, 0.05f, 1};
const Color kBareMetal{0.52f, 0.52f, 0.5f, 1};
const Color kBlackPlastic{0.07f, 0.07f, 0.075f, 1};

// Dirt gathers low down and on what faces up.
float Dirt(const Vector3& p, const Vector3& n, float seed) {
    float low = Smoothstep(0.75f, 0.12f, p.y);
    float up = Smoothstep(0.5f, 0.95f, n.y) * 0.45f;
    if (low + up == 0) return 0;  // high up on a side: no dirt, whatever the patches say
    float patchy = 0.55f + 0.45f * Fbm(p * 2.2f + seed, 3);
    return std::clamp((low + up) * patchy, 0.0f, 1.0f);
}

float Rust(const Vector3& p, float seed) {
    float field = Fbm(p * 1.7f + Vector3(seed, 0, -seed), 4) + 0.5f * Smoothstep(0.9f, 0.2f, p.y) - 0.25f;
    float speckle = Noise(p * 23.0f + seed) * 0.25f;
    return Smoothstep(0.12f, 0.3f, field + speckle);
}

Color RustColor(const Vector3& p) {
    return Mix(kRustLight, kRustDark, 0.5f + 0.5f * Fbm(p * 9.0f, 2));
}

// c rusted by `amount` (0..1): the rust's own colour is worked out only where there is rust, and
// Mix by 0 gives c exactly.
Color Rusted(const Color& c, const Vector3& p, float amount) {
    return amount > 0 ? Mix(c, RustColor(p), amount) : c;
}

constexpr int32_t kNoTriangle = -1;
constexpr size_t kTexelsPerBand = 16384;  // enough work to be worth a thread

// Rounds half away from zero as std::lround does, without its library call: v - whole is exact.
uint8_t ToByte(float v) {
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    const int whole = int(scaled);
    return static_cast<uint8_t>(whole + (scaled - float(whole) >= 0.5f));
}

void Store(uint8_t* texel, const Color& c) {
    texel[0] = ToByte(c.r);
    texel[1] = ToByte(c.g);
    texel[2] = ToByte(c.b);
    texel[3] = ToByte(c.a);
}

Color Load(const uint8_t* texel) {
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

int Cores() {
    return BakeWorkers::Threads();
}

// Runs work(rowBegin, rowEnd) over the rows of a size x size texture, in bands on the machine's
// cores. Every texel is written by one band only, so the result does not depend on the count.
void InBands(int size, int maxBands, const std::function<void(int, int)>& work) {
    const int bands = std::clamp(int(size_t(size) * size / kTexelsPerBand), 1, maxBands);
    if (bands == 1) return work(0, size);
    BakeWorkers::ForEach(size_t(bands),
                         [&](size_t b) { work(size * int(b) / bands, size * int(b + 1) / bands); });
}

// One mesh triangle in texel space: which texels it covers and what it shows there.
class TexelTriangle {
  public:
    TexelTriangle(const Mesh& mesh, size_t first, int size)
        : i0(mesh.indices[first]),
          i1(mesh.indices[first + 1]),
          i2(mesh.indices[first + 2]),
          a(mesh.uvs[i0] * float(size)),
          b(mesh.uvs[i1] * float(size)),
          c(mesh.uvs[i2] * float(size)),
          area((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)),
          x0(std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))))),
          x1(std::min(size - 1, int(std::ceil(std::max({a.x, b.x, c.x}))))),
          y0(std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))))),
          y1(std::min(size - 1, int(std::ceil(std::max({a.y, b.y, c.y}))))) {}

    bool valid() const { return std::abs(area) >= 1e-12f; }
    bool Covers(int x, int y) const {
        const Vector3 w = Weights(x, y);
        return !(w[0] < kEdge || w[1] < kEdge || w[2] < kEdge);
    }
    Color Shade(const Mesh& mesh, const Vector3& origin, int x, int y,
                const CarPaintShop::Shader& shader) const {
        const Vector3 w = Weights(x, y);
        Vector3 pos =
            origin + mesh.positions[i0] * w[0] + mesh.positions[i1] * w[1] + mesh.positions[i2] * w[2];
        Vector3 n = mesh.normals[i0] * w[0] + mesh.normals[i1] * w[1] + mesh.normals[i2] * w[2];
        float len = glm::length(n);
        return shader(pos, len > 1e-9f ? n / len : engine::kUp);
    }

  private:
    static constexpr float kEdge = -1e-4f;
    Vector3 Weights(int x, int y) const {
        Vector2 p(x + 0.5f, y + 0.5f);
        float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
        float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
        return {w0, w1, 1 - w0 - w1};
    }

    uint32_t i0, i1, i2;
    Vector2 a, b, c;
    float area;

  public:
    int x0, x1, y0, y1;
};

// Row y of the set texels grown by one texel (to all eight neighbours): out[x] is 1 where texel
// (x, y) or a neighbour is set. A row past the edge counts as the row itself, which adds nothing.
void GrownRow(const std::vector<uint8_t>& set, int size, int y, uint8_t* out) {
    const uint8_t* mid = set.data() + size_t(y) * size;
    const uint8_t* up = y > 0 ? mid - size : mid;
    const uint8_t* down = y + 1 < size ? mid + size : mid;
    for (int x = 0; x < size; ++x) out[x] = std::max({up[x], mid[x], down[x]});
    uint8_t left = 0;
    for (int x = 0; x < size; ++x) {
        const uint8_t here = out[x];
        out[x] = std::max({left, here, x + 1 < size ? out[x + 1] : uint8_t(0)});
        left = here;
    }
}

// Fills a gap texel with the mean of its set neighbours (alpha 0); false when it has none.
bool BleedTexel(uint8_t* pixels, const std::vector<uint8_t>& set, int size, int x, int y) {
    Color sum(0);
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= size || ny >= size || !set[size_t(ny) * size + nx]) continue;
            sum += Load(pixels + (size_t(ny) * size + nx) * 4);
            ++count;
        }
    if (count == 0) return false;
    Color c = sum / float(count);
    c.a = 0;
    Store(pixels + (size_t(y) * size + x) * 4, c);
    return true;
}

// Baked textures of the models built last. The purchase row shows the wrecks around the next car
// on every visit, a level builds its car's wreck and restored body and the sale builds the
// restored one again; baking is most of that work, and its result depends on nothing but what the
// key holds. Nothing writes a baked texture: painting works on copies.
class BakeCache {
  public:
    using Key = std::tuple<int, int, uint32_t, uint32_t, int, std::string, int, uint64_t>;
    static constexpr size_t kModelsKept = 6;  // the purchase row's five and the car in hand

    static Key MakeKey(int model, int look, float seed, float texelsPerMetre, int finish,
                       const std::string& name, int size, const Mesh& mesh, const Vector3& origin) {
        return {model, look, Bits(seed), Bits(texelsPerMetre), finish, name, size, Fingerprint(mesh, origin)};
    }
    std::shared_ptr<Texture> Find(const Key& key) const {
        auto it = textures_.find(key);
        return it == textures_.end() ? nullptr : it->second;
    }
    void Keep(const Key& key, std::shared_ptr<Texture> texture) {
        const int model = std::get<0>(key);
        if (std::find(models_.begin(), models_.end(), model) == models_.end()) {
            models_.push_back(model);
            while (models_.size() > kModelsKept) Forget(models_.front());
        }
        textures_[key] = std::move(texture);
    }

  private:
    static uint32_t Bits(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    // The geometry's own fingerprint, so a changed mesh never meets an old texture.
    static uint64_t Fingerprint(const Mesh& mesh, const Vector3& origin) {
        uint64_t hash = 1469598103934665603ULL;
        auto mix = [&hash](float value) { hash = (hash ^ Bits(value)) * 1099511628211ULL; };
        for (const Vector3& p : mesh.positions) mix(p.x), mix(p.y), mix(p.z);
        for (const engine::Vector2& uv : mesh.uvs) mix(uv.x), mix(uv.y);
        mix(origin.x), mix(origin.y), mix(origin.z);
        return hash ^ mesh.indices.size();
    }
    void Forget(int model) {
        models_.erase(std::find(models_.begin(), models_.end(), model));
        for (auto it = textures_.begin(); it != textures_.end();)
            it = std::get<0>(it->first) == model ? textures_.erase(it) : std::next(it);
    }

    std::map<Key, std::shared_ptr<Texture>> textures_;
    std::deque<int> models_;
};

BakeCache& Baked() {
    static BakeCache cache;
    return cache;
}

// Draws shader(position, normal) into the texels each triangle covers, then bleeds the colours into
// the gaps, on up to maxBands threads.
std::shared_ptr<Texture> BakeInBands(const Mesh& mesh, const Vector3& origin, int size,
                                     const CarPaintShop::Shader& shader, int maxBands) {
    auto texture = std::make_shared<Texture>(size, size, Color(0));
    // The triangle each texel shows: the last one drawn over it. Shading only that one skips the
    // texels that neighbouring triangles would shade twice along their shared edges.
    std::vector<int32_t> owner(size_t(size) * size, kNoTriangle);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const TexelTriangle tri(mesh, t, size);
        if (!tri.valid()) continue;
        for (int y = tri.y0; y <= tri.y1; ++y)
            for (int x = tri.x0; x <= tri.x1; ++x)
                if (tri.Covers(x, y)) owner[size_t(y) * size + x] = int32_t(t);
    }
    uint8_t* pixels = texture->pixels();
    InBands(size, maxBands, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            // Runs of texels along a row mostly show one triangle: set it up once per run.
            std::optional<TexelTriangle> tri;
            int32_t triIndex = kNoTriangle;
            for (int x = 0; x < size; ++x) {
                const int32_t t = owner[size_t(y) * size + x];
                if (t == kNoTriangle) continue;
                if (t != triIndex) tri.emplace(mesh, size_t(t), size), triIndex = t;
                Color color = tri->Shade(mesh, origin, x, y, shader);
                color.a = 1;
                Store(pixels + (size_t(y) * size + x) * 4, color);
            }
        }
    });
    std::vector<uint8_t> set(size_t(size) * size);
    for (size_t i = 0; i < set.size(); ++i) set[i] = owner[i] != kNoTriangle;
    // Bleed colours a few texels into the gaps so filtering at chart edges stays clean. A pass
    // reads only texels set before it and writes only gaps, so its rows are independent. The gaps
    // a pass fills are the ones next to a set texel: growing the set by one texel finds them
    // without looking at every gap's neighbours.
    std::vector<uint8_t> next(set.size());
    for (int pass = 0; pass < kBleed; ++pass) {
        InBands(size, maxBands, [&](int rowBegin, int rowEnd) {
            for (int y = rowBegin; y < rowEnd; ++y) {
                GrownRow(set, size, y, next.data() + size_t(y) * size);
                for (int x = 0; x < size; ++x) {
                    const size_t i = size_t(y) * size + x;
                    if (next[i] && !set[i]) BleedTexel(pixels, set, size, x, y);
                }
            }
        });
        std::swap(set, next);
    }
    texture->MarkAllDirty();
    return texture;
}

// The textures of parts ordered together, baked in bands on the machine's cores when first read: a
// part that is never shown, painted or looked at is never baked.
class BakeBatch {
  public:
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Vector3 origin;
        int size;
        CarPaintShop::Shader shader;
    };

    // `drawn`: a window shows the car, so reading a second part means the whole car is wanted.
    BakeBatch(std::vector<Part> parts, bool drawn)
        : parts_(std::move(parts)),
          baked_(parts_.size()),
          once_(new std::once_flag[parts_.size()]),
          readsBeforeRest_(drawn ? 1 : std::max<size_t>(1, parts_.size() / 4)) {}

    // Each part's texture takes its texels once. The first part read is baked alone. In a window a
    // second one means the car is being drawn, and the rest are baked side by side at once; without
    // a window only the parts a tool works on are read, a few, so the rest wait until a quarter of
    // the parts have been read.
    Texture Take(size_t part) {
        if (taken_.fetch_add(1) >= readsBeforeRest_) BakeRest();
        Bake(part);
        Texture texels = std::move(*baked_[part]);
        baked_[part].reset();
        return texels;
    }

  private:
    void Bake(size_t part) {
        std::call_once(once_[part], [&] {
            Part& p = parts_[part];
            baked_[part] = BakeInBands(*p.mesh, p.origin, p.size, p.shader, Cores());
            p.mesh.reset();  // not needed any more
        });
    }

    // Largest first, so no thread is left with a big texture at the end; a big one (the body) is
    // split into bands as well, or it alone would take as long as all the others.
    void BakeRest() {
        std::call_once(restOnce_, [this] {
            std::vector<size_t> order(parts_.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return parts_[a].size > parts_[b].size; });
            BakeWorkers::ForEach(order.size(), [&](size_t n) { Bake(order[n]); });
        });
    }

    std::vector<Part> parts_;
    std::vector<std::shared_ptr<Texture>> baked_;
    std::unique_ptr<std::once_flag[]> once_;
    std::atomic<size_t> taken_{0};
    std::once_flag restOnce_;
    size_t readsBeforeRest_;
};

}  // namespace

CarPaintShop::CarPaintShop(const CarModel& model, CarLook look, int variant, float texelsPerMetre)
    : model_(model),
      look_(look),
      seed_(float(model.number) * 7.31f + float(variant) * 19.7f),
      texelsPerMetre_(texelsPerMetre) {}

int CarPaintShop::TextureSize(const Mesh& mesh, float texelsPerMetre) {
    double surface = 0, texture = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                      &c = mesh.positions[mesh.indices[t + 2]];
        const Vector2 &ta = mesh.uvs[mesh.indices[t]], &tb = mesh.uvs[mesh.indices[t + 1]],
                      &tc = mesh.uvs[mesh.indices[t + 2]];
        surface += glm::length(glm::cross(b - a, c - a)) * 0.5;
        texture += std::abs((tb.x - ta.x) * (tc.y - ta.y) - (tb.y - ta.y) * (tc.x - ta.x)) * 0.5;
    }
    if (texture <= 0) return kMinTexture;
    double side = std::sqrt(surface / texture);  // metres across the whole texture
    int size = int(std::ceil(side * texelsPerMetre / 4)) * 4;
    return std::clamp(size, kMinTexture, kMaxTexture);
}

std::shared_ptr<Texture> CarPaintShop::Bake(const Mesh& mesh, const Vector3& origin, int size,
                                            const Shader& shader) {
    return BakeInBands(mesh, origin, size, shader, Cores());
}

Color CarPaintShop::BaseColor(CarFinish finish) const {
    switch (finish) {
        case CarFinish::Paint:
            return model_.paint;
        case CarFinish::Trim:
            return model_.blackTrim ? kBlackPlastic : model_.paint;
        case CarFinish::Glass:
            return {0.07f, 0.09f, 0.11f, 1};
        case CarFinish::Chrome:
            return {0.78f, 0.79f, 0.8f, 1};
        case CarFinish::Rim:
            return model_.rim;
        case CarFinish::Rubber:
            return {0.09f, 0.09f, 0.095f, 1};
        case CarFinish::Headlight:
            return {0.74f, 0.78f, 0.82f, 1};
        case CarFinish::Taillight:
            return {0.72f, 0.04f, 0.04f, 1};
        case CarFinish::Grille:
            return {0.09f, 0.09f, 0.1f, 1};
        case CarFinish::Plate:
            return {0.95f, 0.95f, 0.93f, 1};
        case CarFinish::Steel:
            return {0.62f, 0.63f, 0.64f, 1};
    }
    return Color(1);
}

CarPaintShop::Shader CarPaintShop::ShaderFor(CarFinish finish) const {
    const Color base = BaseColor(finish);
    const float seed = seed_;
    const bool wreck = look_ == CarLook::Wreck;
    const bool metal = finish == CarFinish::Paint || (finish == CarFinish::Trim && !model_.blackTrim);
    switch (finish) {
        case CarFinish::Paint:
        case CarFinish::Trim:
            if (!wreck)
                return [base](const Vector3& p, const Vector3&) {
                    return base * (1 + 0.015f * Noise(p * 31.0f));  // a little orange peel
                };
            return [base, seed, metal](const Vector3& p, const Vector3& n) {
                Color faded = Mix(base, Color(Luma(base) * Vector3(0.9f, 0.86f, 0.8f), 1), 0.42f) * 0.82f;
                Color c = faded;
                if (metal) {
                    float chips = Noise(p * 29.0f + seed) + 0.35f * Noise(p * 3.0f - seed);
                    if (chips > 0.55f) c = Mix(c, kBareMetal * 0.8f, 0.8f);  // chipped paint
                    c = Rusted(c, p, Rust(p, seed));
                }
                c = Mix(c, kMud, 0.75f * Dirt(p, n, seed));
                c.a = 1;
                return c;
            };
        case CarFinish::Chrome:
        case CarFinish::Rim:
            if (!wreck) return [base](const Vector3&, const Vector3&) { return base; };
            return [base, seed](const Vector3& p, const Vector3& n) {
                Color c = Rusted(base * 0.7f, p, Rust(p * 1.5f, seed) * 0.8f);
                return Mix(c, kMud, 0.5f * Dirt(p, n, seed));
            };
        case CarFinish::Glass:
        case CarFinish::Headlight:
        case CarFinish::Taillight:
            if (!wreck)
                return [base](const Vector3& p, const Vector3&) {
                    return base * (0.92f + 0.08f * std::abs(std::sin(p.x * 60.0f)));  // lens ribs
                };
            return [base, seed, finish](const Vector3& p, const Vector3& n) {
                Color c = base;
                if (finish == CarFinish::Headlight)
                    c = Mix(base, Color(0.72f, 0.66f, 0.45f, 1), 0.6f);  // yellowed
                if (finish == CarFinish::Taillight) c = base * 0.6f;
                float dust = 0.35f + 0.3f * Fbm(p * 3.0f + seed, 3);
                return Mix(c, Color(0.46f, 0.43f, 0.37f, 1), dust + 0.3f * Dirt(p, n, seed));
            };
        case CarFinish::Grille:
            return [base, wreck, seed](const Vector3& p, const Vector3& n) {
                float slat = std::sin(p.y * 2 * 3.14159f / 0.035f) > 0.2f ? 1.8f : 0.5f;
                Color c = base * slat;
                c.a = 1;
                return wreck ? Mix(c, kMud, 0.6f * Dirt(p, n, seed) + 0.2f) : c;
            };
        case CarFinish::Rubber:
            return [base, wreck, seed](const Vector3& p, const Vector3& n) {
                return wreck ? Mix(base, Color(0.36f, 0.33f, 0.28f, 1), 0.3f + 0.3f * Fbm(p * 6.0f + seed, 2))
                             : base;
            };
        case CarFinish::Plate:
            return [base, wreck, seed](const Vector3& p, const Vector3& n) {
                Color c = base;
                if (n.z > -0.9f) c = Color(0.2f, 0.2f, 0.22f, 1);  // only the front is white
                return wreck ? Mix(c, kMud, 0.25f + 0.5f * Dirt(p, n, seed)) : c;
            };
        case CarFinish::Steel:
            return [base](const Vector3&, const Vector3&) { return base; };
    }
    return [](const Vector3&, const Vector3&) { return Color(1); };
}

void CarPaintShop::Surface(CarFinish finish, Material& m) const {
    const bool wreck = look_ == CarLook::Wreck;
    m.metallic = 0;
    m.smoothness = wreck ? 0.15f : 0.5f;
    switch (finish) {
        case CarFinish::Paint:
            m.metallic = wreck ? 0.0f : 0.35f;
            m.smoothness = wreck ? 0.18f : 0.8f;
            break;
        case CarFinish::Trim:
            m.smoothness = wreck ? 0.12f : (model_.blackTrim ? 0.35f : 0.8f);
            break;
        case CarFinish::Glass:
            m.metallic = 0.3f;
            m.smoothness = wreck ? 0.45f : 0.95f;
            break;
        case CarFinish::Chrome:
        case CarFinish::Rim:
            m.metallic = wreck ? 0.3f : (finish == CarFinish::Rim ? 0.75f : 1.0f);
            m.smoothness = wreck ? 0.25f : 0.8f;
            break;
        case CarFinish::Rubber:
            m.smoothness = 0.12f;
            break;
        case CarFinish::Headlight:
            m.smoothness = wreck ? 0.3f : 0.9f;
            if (!wreck) m.emission = {0.06f, 0.06f, 0.05f, 1};
            break;
        case CarFinish::Taillight:
            m.smoothness = wreck ? 0.3f : 0.85f;
            if (!wreck) m.emission = {0.1f, 0.0f, 0.0f, 1};
            break;
        case CarFinish::Steel:
            m.metallic = 0.8f;
            m.smoothness = wreck ? 0.2f : 0.6f;
            break;
        default:
            break;
    }
}

std::shared_ptr<Material> CarPaintShop::Finish(CarFinish finish, const Mesh& mesh, const Vector3& origin,
                                               const std::string& name) const {
    int size = TextureSize(mesh, texelsPerMetre_);
    const BakeCache::Key key =
        BakeCache::MakeKey(model_.number, static_cast<int>(look_), seed_, texelsPerMetre_,
                           static_cast<int>(finish), name, size, mesh, origin);
    std::shared_ptr<Texture> texture = Baked().Find(key);
    if (!texture) {
        texture = Bake(mesh, origin, size, ShaderFor(finish));
        texture->name = name;
        texture->renderOnly = true;
        Baked().Keep(key, texture);
    }
    return Dressed(finish, std::move(texture), name);
}

std::shared_ptr<Material> CarPaintShop::Order(CarFinish finish, std::shared_ptr<const Mesh> mesh,
                                              const Vector3& origin, const std::string& name) {
    const int size = TextureSize(*mesh, texelsPerMetre_);
    std::shared_ptr<Material> material = Dressed(finish, nullptr, name);
    orders_.push_back({material, std::move(mesh), origin, finish, size});
    return material;
}

void CarPaintShop::BakeOrdered() {
    // Parts already baked, and parts alike (same key) in this order, share one texture as they
    // would when finished one by one.
    std::vector<BakeCache::Key> keys;
    std::vector<size_t> toBake;
    std::map<BakeCache::Key, size_t> firstWithKey;
    for (size_t i = 0; i < orders_.size(); ++i) {
        const Ordered& o = orders_[i];
        keys.push_back(BakeCache::MakeKey(model_.number, static_cast<int>(look_), seed_, texelsPerMetre_,
                                          static_cast<int>(o.finish), o.material->name, o.size, *o.mesh,
                                          o.origin));
        if (!Baked().Find(keys.back()) && firstWithKey.emplace(keys.back(), i).second) toBake.push_back(i);
    }
    std::vector<BakeBatch::Part> parts;
    for (size_t i : toBake)
        parts.push_back({orders_[i].mesh, orders_[i].origin, orders_[i].size, ShaderFor(orders_[i].finish)});
    const engine::Engine* engine = engine::Engine::current();
    auto batch = std::make_shared<BakeBatch>(std::move(parts), engine && !engine->headless());
    for (size_t n = 0; n < toBake.size(); ++n) {
        const Ordered& o = orders_[toBake[n]];
        auto texture = Texture::Deferred(o.size, o.size, [batch, n] { return batch->Take(n); });
        texture->name = o.material->name;
        texture->renderOnly = true;
        Baked().Keep(keys[toBake[n]], std::move(texture));
    }
    for (size_t i = 0; i < orders_.size(); ++i) orders_[i].material->mainTexture = Baked().Find(keys[i]);
    orders_.clear();
}

std::shared_ptr<Material> CarPaintShop::Dressed(CarFinish finish, std::shared_ptr<Texture> texture,
                                                const std::string& name) const {
    auto m = std::make_shared<Material>();
    m->name = name;
    Surface(finish, *m);
    m->mainTexture = std::move(texture);
    return m;
}

std::shared_ptr<Material> CarPaintShop::Shared(CarFinish finish) const {
    auto m = std::make_shared<Material>();
    m->name = "Shared";
    Surface(finish, *m);
    Color c = BaseColor(finish);
    m->color =
        look_ == CarLook::Wreck ? Mix(c * 0.7f, kRustDark, finish == CarFinish::Steel ? 0.5f : 0.2f) : c;
    m->color.a = 1;
    return m;
}

}  // namespace content
