/*
 * Measures the triangles an Image produces when only part of it is shown, instead of comparing
 * single vertices. The fixture puts a 200 x 200 image on a canvas and sets it to Filled. A test
 * then changes the method, origin, direction or amount and calls Mesh() for freshly built
 * vertices, whose area tells how much is covered and whose extent tells on which side. The last
 * test switches to Simple and takes its vertices from UiPass, in screen space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/detail/UiPass.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"

namespace engine {
namespace {

// Adds half the absolute cross product of two edges for every three vertices, so it needs a plain
// triangle list. Winding does not matter, overlapping triangles count twice, and an empty mesh
// gives 0.
float Area(const std::vector<SpriteVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 p0(v[i].position), p1(v[i + 1].position), p2(v[i + 2].position);
        a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
    }
    return a;
}

// Starts inverted so that the first vertex sets both corners; an empty mesh leaves it inverted.
struct Bounds2 {
    Vector2 lo{1e9f}, hi{-1e9f};
};
Bounds2 Extent(const std::vector<SpriteVertex>& v) {
    Bounds2 b;
    for (auto& x : v) {
        b.lo = glm::min(b.lo, Vector2(x.position));
        b.hi = glm::max(b.hi, Vector2(x.position));
    }
    return b;
}

class ImageFillTest : public ::testing::Test, public testing::UiFixture {
  protected:
    Harness h;
    Image* image = nullptr;
    void SetUp() override {
        image = MakeImage(&MakeCanvas()->transform(), {540, 960}, {200, 200});
        image->type = Image::Type::Filled;
    }
    std::vector<SpriteVertex> Mesh() const {
        std::vector<SpriteVertex> v;
        image->PopulateMesh(v);
        return v;
    }
};

TEST_F(ImageFillTest, FilledAreaFollowsTheAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
    };
    const Case methods[] = {
        {Image::FillMethod::Horizontal, Image::Left, true},
        {Image::FillMethod::Horizontal, Image::Right, true},
        {Image::FillMethod::Vertical, Image::Bottom, true},
        {Image::FillMethod::Vertical, Image::Top, true},
        {Image::FillMethod::Radial360, Image::Radial360Bottom, true},
        {Image::FillMethod::Radial360, Image::Radial360Top, false},
        {Image::FillMethod::Radial360, Image::Radial360Left, true},
    };
    // On a square, a radial fill sweeps equal areas per eighth of a turn.
    const float amounts[] = {0, 0.125f, 0.25f, 0.5f, 0.625f, 1};
    for (const Case& c : methods)
        for (float amount : amounts) {
            SCOPED_TRACE(::testing::Message()
                         << "method " << int(c.method) << " origin " << c.origin << " amount " << amount);
            image->fillMethod = c.method;
            image->fillOrigin = c.origin;
            image->fillClockwise = c.clockwise;
            image->SetFillAmount(amount);
            // The full square is 40000 units, so 0.125 must leave 5000 whichever method cuts it.
            EXPECT_NEAR(Area(Mesh()), 200 * 200 * amount, 1.0f);
        }
}

TEST_F(ImageFillTest, LinearFillGrowsFromItsOrigin) {
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.3f);
    image->fillOrigin = Image::Left;
    // Mesh vertices are relative to the image's centre, so x runs from -100 to 100. An amount of
    // 0.3 is 60 units: -100 to -40 from the left, 40 to 100 from the right.
    EXPECT_NEAR(Extent(Mesh()).lo.x, -100, 1e-3f);
    EXPECT_NEAR(Extent(Mesh()).hi.x, -40, 1e-3f);
    image->fillOrigin = Image::Right;
    EXPECT_NEAR(Extent(Mesh()).lo.x, 40, 1e-3f);
    EXPECT_NEAR(Extent(Mesh()).hi.x, 100, 1e-3f);
}

TEST_F(ImageFillTest, RadialFillTurnsTheWayAsked) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::Radial360Bottom;
    image->SetFillAmount(0.25f);
    image->fillClockwise = true;  // from the bottom, clockwise on screen: through the left side
    // A quarter turn from the bottom stays within one half of the square. The tolerance admits the
    // vertices that lie on the centre line itself.
    EXPECT_LT(Extent(Mesh()).hi.x, 1e-3f);
    image->fillClockwise = false;
    EXPECT_GT(Extent(Mesh()).lo.x, -1e-3f);
}

TEST_F(ImageFillTest, AmountIsClamped) {
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(Mesh().empty());
}

TEST_F(ImageFillTest, ScreenGeometryCarriesTheGroupAlphaAndTransform) {
    image->type = Image::Type::Simple;
    image->color = Color(1, 0, 0, 0.8f);
    image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    image->transform().SetLocalScale({2, 1, 1});
    std::vector<SpriteVertex> v;
    detail::UiPass::AppendScreenGeometry(*image, v);
    ASSERT_FALSE(v.empty());
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(v[0].color.a, 0.4f, 1e-6f);
    Bounds2 b = Extent(v);
    // The scale doubles the width about the centre, 540 - 200 to 540 + 200, while the height stays
    // 200, so the bottom is 960 - 100.
    EXPECT_NEAR(b.lo.x, 340, 1e-3f);
    EXPECT_NEAR(b.hi.x, 740, 1e-3f);
    EXPECT_NEAR(b.lo.y, 860, 1e-3f);
}

}  // namespace
}  // namespace engine
