/*
 * Checks the share of a part's surface that CoverageCounter reports as above or below an alpha
 * threshold, and when it counts anew. Make builds a part with its counter, Clear and PaintSquare
 * change the paint layer, and the tests compare Coverage() with shares worked out by hand. The
 * first reading stands for the untouched surface, so tests about later paint call Coverage() once
 * before changing anything. The last test checks the counting routine alone against a plain loop.
 */
#include <gtest/gtest.h>

#include <random>

#include "PaintFixture.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/PaintBrush.h"

namespace painttest {
namespace {

using Comparison = CoverageCounter::Comparison;

// A part whose texture coordinates use only the left half of its 64 x 64 texture.
class CoverageCounterTest : public ::testing::Test {
  protected:
    Harness h;
    PaintableTexture* part = nullptr;
    CoverageCounter* counter = nullptr;

    // The island covers 32 of the 64 columns, that is 2048 of 4096 texels. Each call makes a
    // further part and points part and counter at it.
    void Make(Color base, float interval = 0) {
        auto mesh = std::make_shared<Mesh>();
        AddQuad(*mesh, {-1, -1}, {1, 1}, {0, 0}, {0.5f, 1});
        mesh->MarkChanged();
        part = MakePart(mesh, 64, Solid(4, 4, base));
        counter = part->gameObject()->AddComponent<CoverageCounter>();
        counter->interval = interval;
    }
    // Reset fills the layer from the base times the tint, so an alpha of 0 in the tint clears it.
    // The tint goes back to white without another Reset, which leaves the layer clear.
    void Clear() {
        part->tint = {1, 1, 1, 0};
        part->Reset();
        part->tint = kWhite;
    }
    // Paints the texel square [x0, x0 + side) x [y0, y0 + side) opaque.
    void PaintSquare(int x0, int y0, int side) {
        PaintBrush square;
        square.shape = BrushShape::TextureMask;
        square.mask = Solid(1, 1, kWhite);
        // Stamp takes the centre in texture coordinates and the half size in texels: for (0, 0,
        // 32) that is 16 around (0.25, 0.25), texels 0 to 31 each way. The 1 x 1 white mask gives
        // the square full strength up to its edges.
        float half = side / 2.0f;
        part->Stamp({(x0 + half) / 64, (y0 + half) / 64}, half, square);
    }
};

TEST_F(CoverageCounterTest, FirstReadingDescribesTheUntouchedSurface) {
    struct Case {
        Color base;
        Comparison comparison;
        float want;
    };
    for (Case c : {Case{kWhite, Comparison::Above, 1}, Case{kClear, Comparison::Above, 0},
                   Case{kWhite, Comparison::Below, 0}, Case{kClear, Comparison::Below, 1}}) {
        Make(c.base, 0.2f);
        counter->comparison = c.comparison;
        // As a stage does at creation: the layer changes before anyone reads the counter.
        part->tint = c.base.a > 0 ? Color(1, 1, 1, 0) : kWhite;
        part->Reset();
        // With the white base the layer is already clear at this point, yet the expected share is
        // still the base's.
        EXPECT_FLOAT_EQ(counter->Coverage(), c.want) << c.base.a << " " << int(c.comparison);
        EXPECT_TRUE(counter->Updated());
    }
}

TEST_F(CoverageCounterTest, HalfPaintedIslandReadsHalfWithTheUvMask) {
    struct Case {
        bool mask;
        float want;
    };
    // The square has 32 x 32 = 1024 texels: half of the island's 2048, but a quarter of all 4096.
    for (Case c : {Case{true, 0.5f}, Case{false, 0.25f}}) {
        Make(kWhite);
        counter->useUvMask = c.mask;
        counter->Coverage();
        Clear();
        PaintSquare(0, 0, 32);  // the lower half of the island
        EXPECT_NEAR(counter->Coverage(), c.want, 1e-6f) << "mask " << c.mask;
    }
}

TEST_F(CoverageCounterTest, IntervalHoldsTheReadingUntilItHasPassed) {
    Make(kWhite, 0.2f);  // 12 frames at 60 per second
    h.Step();
    ASSERT_FLOAT_EQ(counter->Coverage(), 1);
    // The second round checks that the wait starts again from the last count: 12 more frames,
    // during which the old reading 0 is held.
    for (float want : {0.0f, 0.5f}) {
        if (want == 0)
            Clear();
        else
            PaintSquare(0, 0, 32);
        int frames = 0;
        // The bound lets a counter that never updates fail the frame check below instead of
        // looping for ever.
        while (frames < 100) {
            h.Step();
            ++frames;
            float reading = counter->Coverage();
            if (counter->Updated()) {
                EXPECT_FLOAT_EQ(reading, want);
                break;
            }
            EXPECT_FLOAT_EQ(reading, want == 0 ? 1.0f : 0.0f) << "frame " << frames;
        }
        EXPECT_EQ(frames, 12) << "want " << want;
    }
}

TEST_F(CoverageCounterTest, IntervalZeroCountsOnEveryCall) {
    Make(kWhite, 0);
    counter->Coverage();
    Clear();
    EXPECT_FLOAT_EQ(counter->Coverage(), 0);
    PaintSquare(0, 0, 32);
    // Half means 1024 of the island's 2048 texels, so the UV mask is on unless a test turns it
    // off.
    EXPECT_FLOAT_EQ(counter->Coverage(), 0.5f);
    EXPECT_TRUE(counter->Updated());
}

// No byte equals 0.5: 127 / 255 is about 0.498 and 128 / 255 about 0.502. Equality is therefore
// tried at the ends, where alpha 0 against 0 and 255 against 1 count neither as above nor as
// below.
TEST_F(CoverageCounterTest, ThresholdIsStrictBothWays) {
    struct Case {
        int alpha;
        float threshold;
        Comparison comparison;
        float want;
    };
    const Case cases[] = {
        {128, 0.5f, Comparison::Above, 1}, {127, 0.5f, Comparison::Above, 0},
        {127, 0.5f, Comparison::Below, 1}, {128, 0.5f, Comparison::Below, 0},
        {0, 0, Comparison::Above, 0},      {0, 0, Comparison::Below, 0},
        {255, 1, Comparison::Above, 0},    {255, 1, Comparison::Below, 0},
        {1, 0, Comparison::Above, 1},      {254, 1, Comparison::Below, 1},
    };
    for (const Case& c : cases) {
        Make(kWhite, 0);
        counter->threshold = c.threshold;
        counter->comparison = c.comparison;
        counter->Coverage();
        // The whole layer gets this one alpha, so the share can only be 0 or 1.
        part->tint = {1, 1, 1, c.alpha / 255.0f};
        part->Reset();
        EXPECT_FLOAT_EQ(counter->Coverage(), c.want)
            << c.alpha << " vs " << c.threshold << " " << int(c.comparison);
    }
}

TEST(CoverageCountTest, CountInRangeMatchesAPlainCount) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const size_t count = 100003;  // not a multiple of any vector width
    std::vector<uint8_t> bytes(count * 4), mask(count);
    for (auto& b : bytes) b = uint8_t(random());
    for (auto& m : mask) m = uint8_t(random() & 1);
    struct Range {
        int lo, hi;
    };
    for (size_t stride : {size_t(1), size_t(4), size_t(3)}) {
        // Both bounds are inclusive: {17, 17} counts a single value, and {200, 10} is empty and
        // must give 0.
        for (Range r : {Range{0, 255}, Range{128, 255}, Range{0, 127}, Range{200, 10}, Range{17, 17}}) {
            for (const uint8_t* m :
                 {static_cast<const uint8_t*>(nullptr), static_cast<const uint8_t*>(mask.data())}) {
                // The mask has one byte per counted element, so it is indexed by i while the data
                // moves on by stride; a null mask lets every element count.
                size_t want = 0;
                for (size_t i = 0; i < count; ++i)
                    want += bytes[i * stride] >= r.lo && bytes[i * stride] <= r.hi && (!m || m[i]);
                EXPECT_EQ(CoverageCounter::CountInRange(bytes.data(), stride, m, count, r.lo, r.hi), want)
                    << "stride " << stride << " [" << r.lo << ", " << r.hi << "] mask " << (m != nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace painttest
