/*
 * Drives a paintable layer through resets and brush stamps on the CPU and checks the bytes left
 * behind. Where the starting state matters, ResetTo first fills the layer with base times a tint;
 * a test then stamps, reads texels back, or compares them with a snapshot taken before. Expected
 * values are worked out by hand, except for the stroke test, which replays each stamp through
 * ReferenceStamp. The colour bytes, the separate alpha plane and the dirty rectangle must stay in
 * step, so several tests check them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PaintFixture.h"
#include "platform/VectorMath.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/StampBlend.h"

namespace painttest {
namespace {

// The defaults give an opaque, hard, red brush. The radius is not set here: Stamp takes it in
// texels. Erase and Restore cases pass a colour only to reach the later arguments, as their blends
// take none.
PaintBrush Brush(BrushBlend blend, Color color = kRed, float opacity = 1, float hardness = 1) {
    PaintBrush b;
    b.blend = blend;
    b.color = color;
    b.opacity = opacity;
    b.hardness = hardness;
    return b;
}

// Reads four bytes in RGBA order from px. A tolerance of 0 demands the exact bytes; a tolerance of
// 1 leaves room for rounding a half either way.
void ExpectTexel(const uint8_t* px, std::array<int, 4> want, int tolerance, const std::string& where) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(px[c], want[c], tolerance) << where << " channel " << c;
}

class PaintableTextureTest : public ::testing::Test {
  protected:
    Harness h;

    // The 4 by 4 source is resampled to the layer's size, which leaves a single flat colour
    // unchanged.
    PaintableTexture* Part(Color base, int size = 64) {
        return MakePart(FullQuad(), size, Solid(4, 4, base));
    }
    // The order matters. Reset multiplies the base by the tint, so the tint is set first; it then
    // goes back to white so that later Restore stamps bring back the plain base. Clearing the
    // dirty rectangle last leaves it to report only what the test does next. A tint of {1, 1, 1,
    // 0} gives a fully clear layer that still holds the base's colour.
    static void ResetTo(PaintableTexture& p, Color tint) {
        p.tint = tint;
        p.Reset();
        p.tint = Color(1);
        p.texture().ClearDirty();
    }
};

TEST_F(PaintableTextureTest, StartsAsTheBaseOnTheRenderersOwnMaterial) {
    auto base = std::make_shared<Texture>(2, 2);
    base->SetPixel(0, 0, kRed);
    base->SetPixel(1, 0, kGreen);
    base->SetPixel(0, 1, kBlue);
    base->SetPixel(1, 1, kWhite);
    auto* p = MakePart(FullQuad(), 64, base);
    // Held from before the step, so the last check looks at the material the parts share and not
    // at the renderer's own.
    auto shared = p->GetComponent<MeshRenderer>()->sharedMaterial;
    h.Step();

    // Resampled, so only near the corners is each colour pure.
    ExpectTexel(Texel(*p, 0, 0), {255, 0, 0, 255}, 3, "bottom left");
    ExpectTexel(Texel(*p, 63, 0), {0, 255, 0, 255}, 3, "bottom right");
    ExpectTexel(Texel(*p, 0, 63), {0, 0, 255, 255}, 3, "top left");
    ExpectTexel(Texel(*p, 63, 63), {255, 255, 255, 255}, 3, "top right");
    auto* renderer = p->GetComponent<MeshRenderer>();
    // Compares addresses: the renderer must show the layer itself, since a copy would miss later
    // stamps.
    EXPECT_EQ(renderer->activeMaterial()->mainTexture.get(), &p->texture());
    // Other parts on the same material keep showing the base.
    EXPECT_EQ(shared->mainTexture, base);
}

// Works out the expected disc independently of the brush code: a texel belongs to it when its
// centre, at x + 0.5 and y + 0.5, lies within the radius.
TEST_F(PaintableTextureTest, HardStampChangesExactlyTheTexelsUnderTheBrush) {
    auto* p = Part(kWhite);
    ResetTo(*p, {1, 1, 1, 0});
    // Taken after the reset, so the difference found below comes from the stamp alone.
    const auto before = Pixels(*p);
    const Vector2 uv(0.3f, 0.6f);
    const float radius = 5;

    Texture::Rect r = p->Stamp(uv, radius, Brush(BrushBlend::AlphaOver));

    std::set<int> want;
    // The bounds start inside out, so the first texel found sets all four.
    int x0 = 64, y0 = 64, x1 = -1, y1 = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::hypot(x + 0.5f - uv.x * 64, y + 0.5f - uv.y * 64) <= radius) {
                want.insert(y * 64 + x);
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    auto changed = ChangedTexels(*p, before);
    EXPECT_EQ(std::set<int>(changed.begin(), changed.end()), want);
    for (int i : want) ExpectTexel(p->texture().pixels() + i * 4, {255, 0, 0, 255}, 0, "inside");
    const Texture::Rect& dirty = p->texture().dirtyRect();
    // The brush centre is at (19.2, 38.4), so texels 14 to 23 across and 33 to 42 up are reached
    // and the rectangle is {14, 33, 10, 10}. The + 1 is there because x1 and y1 are inclusive.
    EXPECT_EQ((std::array{dirty.x, dirty.y, dirty.w, dirty.h}),
              (std::array{x0, y0, x1 - x0 + 1, y1 - y0 + 1}));
    EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), (std::array{dirty.x, dirty.y, dirty.w, dirty.h}));
}

TEST_F(PaintableTextureTest, StampAtTheCornerIsClippedToTheTexture) {
    auto* p = Part(kWhite);
    ResetTo(*p, {1, 1, 1, 0});
    const auto before = Pixels(*p);
    // The centre lies on the layer's corner, so only a quarter of the disc lands. Texel (3, 0) is
    // about 3.5 away and is painted, while (3, 3) is about 4.9 away and is not, though the
    // reported rectangle still includes it.
    Texture::Rect r = p->Stamp({0, 0}, 4, Brush(BrushBlend::AlphaOver));
    for (int i : ChangedTexels(*p, before)) {
        EXPECT_LT(i % 64, 4);
        EXPECT_LT(i / 64, 4);
    }
    EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), (std::array{0, 0, 4, 4}));
}

// The two tints are kept apart because they act at different times: layerTint shapes the layer in
// ResetTo, and tint is what a Restore stamp multiplies the base by.
struct BlendCase {
    const char* name;
    Color base;
    Color layerTint;  // the layer starts as base times this
    Color tint;       // the tint while stamping
    PaintBrush brush;
    std::array<int, 4> want;
};

TEST_F(PaintableTextureTest, BlendModesAtTheBrushCentre) {
    const Color steel{0.2f, 0.4f, 0.6f, 1};
    // Worked by hand in bytes. Half-opacity red over blue gives 255 * 0.5 = 127.5 for both red and
    // blue, hence 128 and 127. The tinted restore takes steel's green 0.4 * 255 = 102 down to 51
    // and alpha 255 down to 128. On a clear layer translucent green keeps its full colour and only
    // alpha becomes 128.
    const BlendCase cases[] = {
        {"paint on a clear layer takes the paint colour",
         kWhite,
         {1, 1, 1, 0},
         kWhite,
         Brush(BrushBlend::AlphaOver),
         {255, 0, 0, 255}},
        {"half-opacity paint on an opaque layer mixes",
         kBlue,
         kWhite,
         kWhite,
         Brush(BrushBlend::AlphaOver, kRed, 0.5f),
         {128, 0, 127, 255}},
        {"translucent paint colour adds only its alpha",
         kWhite,
         {1, 1, 1, 0},
         kWhite,
         Brush(BrushBlend::AlphaOver, {0, 1, 0, 0.5f}),
         {0, 255, 0, 128}},
        {"erase clears alpha and keeps the colour",
         kGreen,
         kWhite,
         kWhite,
         Brush(BrushBlend::Erase),
         {0, 255, 0, 0}},
        {"half erase halves alpha",
         kGreen,
         kWhite,
         kWhite,
         Brush(BrushBlend::Erase, kRed, 0.5f),
         {0, 255, 0, 127}},
        {"restore brings back the base",
         steel,
         {0, 0, 0, 0},
         kWhite,
         Brush(BrushBlend::Restore),
         {51, 102, 153, 255}},
        {"restore brings back the base times the tint",
         steel,
         {0, 0, 0, 0},
         {1, 0.5f, 1, 0.5f},
         Brush(BrushBlend::Restore),
         {51, 51, 153, 128}},
    };
    for (const BlendCase& c : cases) {
        auto* p = Part(c.base);
        ResetTo(*p, c.layerTint);
        p->tint = c.tint;
        p->Stamp({0.5f, 0.5f}, 3, c.brush);
        // The brush centre falls on the corner shared by four texels; (32, 32) is one of them, its
        // centre about 0.7 texels away and well inside the radius of 3.
        ExpectTexel(Texel(*p, 32, 32), c.want, 1, c.name);
        // The alpha plane holds one byte per texel, row by row, and must agree with the alpha byte
        // in the pixels.
        EXPECT_EQ(p->alphaPlane()[32 * 64 + 32], Texel(*p, 32, 32)[3]) << c.name;
    }
}

// At opacity 0.03 a plain rounded blend would stop short: with 10 levels left to go, a stamp moves
// alpha by 0.3, which rounds to nothing. Each stamp must therefore change alpha until it reaches
// the target.
TEST_F(PaintableTextureTest, FaintStampsRepeatedEventuallyArrive) {
    struct Case {
        const char* name;
        Color layerTint;
        BrushBlend blend;
        std::array<int, 4> want;
    };
    const Case cases[] = {
        {"erase reaches alpha 0", kWhite, BrushBlend::Erase, {0, 0, 255, 0}},
        {"paint reaches the paint colour", {1, 1, 1, 0}, BrushBlend::AlphaOver, {255, 0, 0, 255}},
        {"restore reaches the base", {0, 0, 0, 0}, BrushBlend::Restore, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        auto* p = Part(kBlue);
        ResetTo(*p, c.layerTint);
        int previous = Texel(*p, 32, 32)[3];
        // Alpha has 255 levels to cross at most, so 400 stamps are enough even at one level each.
        for (int i = 0; i < 400; ++i) {
            p->Stamp({0.5f, 0.5f}, 3, Brush(c.blend, kRed, 0.03f));
            int alpha = Texel(*p, 32, 32)[3];
            if (alpha == c.want[3]) break;
            ASSERT_NE(alpha, previous) << c.name << ": stalled at stamp " << i;
            previous = alpha;
        }
        // Checked at the very stamp where alpha arrives, so the colour has to be exact by then
        // too.
        ExpectTexel(Texel(*p, 32, 32), c.want, 0, c.name);
    }
}

// The reference a stamp must match: the brush's weights over the whole layer, every row blended
// whole (a zero weight leaves a texel as it is).
std::array<uint8_t, 4> Bytes(Color c) {
    // Clamps before scaling, so out-of-range values cannot wrap in the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    auto b = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Returns the bounds of the non-zero weights: the rectangle a stamp reports.
std::array<int, 4> ReferenceStamp(PaintableTexture& p, Vector2 uv, float radius, const PaintBrush& brush,
                                  std::vector<uint8_t>& rgba, std::vector<uint8_t>& alpha) {
    const int w = p.width(), h = p.height();
    std::vector<uint8_t> weights(size_t(w) * h);
    // The window is the whole layer from (0, 0), so nothing here depends on how a stamp picks its
    // own rectangle.
    brush.Rasterize(uv.x * w, uv.y * h, radius, 0, 0, w, h, weights.data());
    const auto color = Bytes(brush.color), tint = Bytes(p.tint);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const size_t row = size_t(y) * w;
        uint8_t* px = &rgba[row * 4];
        const uint8_t* wr = &weights[row];
        // Each blend updates the pixels and the alpha plane together, so the caller's two buffers
        // carry on correctly into the next stamp.
        if (brush.blend == BrushBlend::AlphaOver) StampBlend::AlphaOver(px, &alpha[row], wr, w, color.data());
        if (brush.blend == BrushBlend::Erase) StampBlend::Erase(px, &alpha[row], wr, w);
        if (brush.blend == BrushBlend::Restore)
            StampBlend::Restore(px, &alpha[row], p.base().pixels() + row * 4, wr, w, tint.data());
        for (int x = 0; x < w; ++x)
            if (wr[x]) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Counts texels with weight even where the blend changed nothing. At least one weight must be
    // non-zero, or the size comes out negative.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Overlapping stamps along a stroke, over a layer partly at each blend's target already: every
// texel ends as the whole-row blend leaves it, the settled ones and those next to them alike.
TEST_F(PaintableTextureTest, AStrokeMatchesTheWholeRowBlendTexelForTexel) {
    struct Case {
        const char* name;
        Color layerTint;  // the layer before the stroke: the base times this
        Color tint;       // the tint while stamping
        PaintBrush brush;
    };
    const Case cases[] = {
        {"opaque paint, hard", {1, 1, 1, 0}, kWhite, Brush(BrushBlend::AlphaOver)},
        {"opaque paint, soft, faint", kWhite, kWhite, Brush(BrushBlend::AlphaOver, kRed, 0.6f, 0.3f)},
        {"paint over its own colour, translucent", {1, 1, 1, 0.5f}, kWhite, Brush(BrushBlend::AlphaOver)},
        {"translucent paint colour",
         {1, 1, 1, 0.5f},
         kWhite,
         Brush(BrushBlend::AlphaOver, {1, 0, 0, 0.5f}, 1, 0.5f)},
        {"erase, hard", kWhite, kWhite, Brush(BrushBlend::Erase)},
        {"erase over a half-clear layer, soft",
         {1, 1, 1, 0.5f},
         kWhite,
         Brush(BrushBlend::Erase, kRed, 1, 0)},
        {"restore, hard", {0, 0, 0, 0}, kWhite, Brush(BrushBlend::Restore)},
        {"restore, soft", {0.5f, 1, 0, 1}, kWhite, Brush(BrushBlend::Restore, kRed, 0.7f, 0.2f)},
        {"tinted restore over the untinted base", kWhite, {1, 0.5f, 1, 0.5f}, Brush(BrushBlend::Restore)},
    };
    // Half the base is the paint colour, the rest a ramp, so some texels start at the target.
    auto base = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            base->SetPixel(x, y, x < 16 ? kRed : Color(x / 31.0f, y / 31.0f, 0.5f, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer has the base's own size, which keeps the sharp border at x = 16 between paint
        // colour and ramp.
        auto* p = MakePart(FullQuad(), 32, base);
        ResetTo(*p, c.layerTint);
        p->tint = c.tint;
        // Copied once after the reset, then advanced by ReferenceStamp alongside the layer.
        std::vector<uint8_t> rgba = Pixels(*p), alpha = p->alphaPlane();
        for (int i = 0; i < 12; ++i) {
            // Each step moves 1.6 texels across, far less than the radius of 4.5, so neighbouring
            // stamps overlap.
            const Vector2 uv{0.2f + 0.05f * i, 0.45f + 0.01f * i};
            const Texture::Rect r = p->Stamp(uv, 4.5f, c.brush);
            // This call also blends the stamp into rgba and alpha, so it has to come before the
            // two comparisons below.
            EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), ReferenceStamp(*p, uv, 4.5f, c.brush, rgba, alpha))
                << "stamp " << i;
            // Stops at the first mismatch, since every later stamp would build on layers that
            // already differ.
            ASSERT_TRUE(ChangedTexels(*p, rgba).empty()) << "stamp " << i;
            ASSERT_EQ(p->alphaPlane(), alpha) << "stamp " << i;
        }
    }
}

TEST_F(PaintableTextureTest, SoftBrushFadesTowardItsRim) {
    auto* p = Part(kWhite);
    // Erasing an opaque layer makes the weights visible: the alpha that remains is what the brush
    // did not take.
    p->Stamp({0.5f, 0.5f}, 10, Brush(BrushBlend::Erase, kRed, 1, 0));
    // Along the row through the centre, remaining alpha never falls with the distance.
    for (int x = 33; x < 44; ++x) EXPECT_GE(Texel(*p, x, 32)[3], Texel(*p, x - 1, 32)[3]) << "x " << x;
    EXPECT_LT(Texel(*p, 32, 32)[3], 20);
    EXPECT_GT(Texel(*p, 37, 32)[3], 20) << "half way out";
    EXPECT_LT(Texel(*p, 37, 32)[3], 235) << "half way out";
    EXPECT_GT(Texel(*p, 41, 32)[3], Texel(*p, 37, 32)[3]);
    // This texel's centre is 10.5 from the brush centre, just past the radius of 10, so it is
    // untouched.
    EXPECT_EQ(Texel(*p, 42, 32)[3], 255);
}

TEST_F(PaintableTextureTest, MaskBrushPaintsWhereTheMaskIsOpaque) {
    auto* p = Part(kWhite);
    ResetTo(*p, {1, 1, 1, 0});
    PaintBrush b = Brush(BrushBlend::AlphaOver);
    b.shape = BrushShape::TextureMask;
    // Radius 8 makes a square over texels 24 to 39, so each mask texel spans 4 layer texels: the
    // two white ones cover 24 to 31, the clear ones 32 to 39. Corner (24, 24) would lie outside a
    // round brush.
    b.mask = std::make_shared<Texture>(4, 1, kClear);
    b.mask->SetPixel(0, 0, kWhite);
    b.mask->SetPixel(1, 0, kWhite);
    p->Stamp({0.5f, 0.5f}, 8, b);
    // Left half of the brush square, corners included; the right half stays clear.
    EXPECT_EQ(Texel(*p, 24, 24)[3], 255);
    EXPECT_EQ(Texel(*p, 24, 39)[3], 255);
    EXPECT_EQ(Texel(*p, 28, 32)[3], 255);
    EXPECT_EQ(Texel(*p, 34, 32)[3], 0);
    EXPECT_EQ(Texel(*p, 39, 24)[3], 0);
    EXPECT_EQ(Texel(*p, 23, 32)[3], 0);
}

// A render-only texture at the layer's size is never written, so it is the base itself rather than a
// copy; any other source is copied, and a later write to it leaves the base as it was. Either way a
// reset brings the source's texels back.
TEST_F(PaintableTextureTest, ARenderOnlySourceAtTheLayersSizeIsTheBaseItself) {
    for (bool renderOnly : {true, false}) {
        SCOPED_TRACE(renderOnly ? "render-only" : "writable");
        auto source = Solid(64, 64, kBlue);
        source->renderOnly = renderOnly;
        auto* p = MakePart(FullQuad(), 64, source);
        p->Stamp({0.5f, 0.5f}, 6, Brush(BrushBlend::AlphaOver));
        EXPECT_EQ(&p->base() == source.get(), renderOnly);
        // Writes to the source after the base was taken; a copied base must still reset to blue.
        if (!renderOnly) source->Fill(kRed);
        p->Reset();
        ExpectTexel(Texel(*p, 32, 32), {0, 0, 255, 255}, 0, "the middle, reset");
    }
}

TEST_F(PaintableTextureTest, ResetIsBaseTimesTintEverywhere) {
    auto* p = Part(Color(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1));
    p->Stamp({0.5f, 0.5f}, 6, Brush(BrushBlend::AlphaOver));
    // Forgets the stamp's rectangle, so the full 64 by 64 found below comes from Reset alone.
    p->texture().ClearDirty();
    p->tint = {0.5f, 1, 1, 0};
    p->Reset();
    for (int i = 0; i < 64 * 64; ++i) {
        // 200 * 0.5 = 100, while green and blue keep 100 and 50. The colour survives although
        // alpha is 0, so the tint's alpha is not multiplied into it.
        ExpectTexel(p->texture().pixels() + i * 4, {100, 100, 50, 0}, 0, "texel " + std::to_string(i));
        ASSERT_EQ(p->alphaPlane()[i], 0);
    }
    const Texture::Rect& dirty = p->texture().dirtyRect();
    EXPECT_EQ((std::array{dirty.x, dirty.y, dirty.w, dirty.h}), (std::array{0, 0, 64, 64}));
}

TEST_F(PaintableTextureTest, TexelsPerWorldUnitFollowsScaleAndSize) {
    struct Case {
        float scale;
        int size;
        float want;
    };
    // The expected values follow from a quad 2 units wide at scale 1: 64 / 2 = 32 texels per unit,
    // 64 / 4 = 16 at scale 2, and 128 / 2 = 64 for the larger layer.
    for (Case c : {Case{1, 64, 32}, Case{2, 64, 16}, Case{1, 128, 64}}) {
        auto* p = Part(kWhite, c.size);
        p->transform().SetLocalScale(Vector3(c.scale));
        EXPECT_NEAR(p->TexelsPerWorldUnit(0), c.want, 1e-3f) << c.scale << " " << c.size;
        EXPECT_NEAR(p->TexelsPerWorldUnit(1), c.want, 1e-3f) << c.scale << " " << c.size;
    }
    EXPECT_EQ(Part(kWhite)->TexelsPerWorldUnit(2), 0);
}

}  // namespace
}  // namespace painttest
