#include <gtest/gtest.h>

#include <functional>

#include "PaintFixture.h"
#include "platform/VectorMath.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/physics/LayerMask.h"

namespace painttest {
namespace {

// A clear 64 x 64 layer on the 2 x 2 quad (32 texels per world unit), and a tool just in front of
// it casting along +z with a brush 0.25 wide (8 texels).
class NearbyPainterTest : public ::testing::Test {
  public:  // the case table's setups reach in
    Harness h;
    PaintableTexture* part = nullptr;
    NearbyPainter* painter = nullptr;
    Vector3 origin{0};

    void SetUp() override { Build(FullQuad()); }

    // Parts built later sit further along x, out of the way of the earlier ones.
    void Build(std::shared_ptr<Mesh> mesh) {
        if (part) origin.x += 10;
        part = MakePart(std::move(mesh), 64, Solid(4, 4, kWhite));
        part->transform().SetPosition(origin);
        part->tint = {1, 1, 1, 0};
        part->Reset();
        part->tint = kWhite;
        auto* tool = GameObject::Create("Tool");
        painter = tool->AddComponent<NearbyPainter>();
        painter->localDirection = kForward;
        painter->brush.size = 0.25f;
        painter->brush.color = kRed;
        MoveTool({0, 0});
    }
    void MoveTool(Vector2 xy, float z = -0.1f) { painter->transform().SetPosition(origin + Vector3(xy, z)); }
    int Alpha(int x, int y) { return Texel(*part, x, y)[3]; }
    // Texels painted in row y, from x0 to x1 inclusive.
    int PaintedInRow(int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += Alpha(x, y) > 0;
        return n;
    }
};

TEST_F(NearbyPainterTest, PaintsTheBrushSizeWhereTheToolPoints) {
    MoveTool({0.5f, -0.25f});  // texel (48, 24)
    part->texture().ClearDirty();
    h.Step();
    const Texture::Rect& r = part->texture().dirtyRect();
    EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), (std::array{44, 20, 8, 8}));
    EXPECT_EQ(Alpha(48, 24), 255);
    EXPECT_EQ(Alpha(16, 40), 0);
}

TEST_F(NearbyPainterTest, SphereCastPaintsTheSurfaceAhead) {
    painter->castRadius = 0.05f;
    MoveTool({0.5f, -0.25f});
    h.Step();
    EXPECT_EQ(Alpha(48, 24), 255);
}

TEST_F(NearbyPainterTest, NothingIsPaintedWhenTheSurfaceIsNotThere) {
    struct Case {
        const char* name;
        std::function<void(NearbyPainterTest&)> setup;
    };
    const Case cases[] = {
        {"surface beyond the cast",
         [](NearbyPainterTest& t) {
             t.MoveTool({0, 0}, -0.5f);
         }},
        {"surface on a layer outside the mask",
         [](NearbyPainterTest& t) {
             t.part->gameObject()->SetLayer(8);
             t.painter->layerMask = LayerMask::kDefaultRaycastLayers & ~(1 << 8);
         }},
        {"tool facing away", [](NearbyPainterTest& t) { t.painter->localDirection = -kForward; }},
        {"painter disabled", [](NearbyPainterTest& t) { t.painter->SetEnabled(false); }},
        {"paintable disabled", [](NearbyPainterTest& t) { t.part->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        Build(FullQuad());
        c.setup(*this);
        const auto before = Pixels(*part);
        h.Step(2);
        EXPECT_TRUE(ChangedTexels(*part, before).empty()) << c.name;
    }
}

TEST_F(NearbyPainterTest, FastStrokeAcrossTrianglesLeavesNoGaps) {
    // 0.4 world units a frame is 12.8 texels, wider than the brush; y 0.3 crosses the quad's
    // diagonal at x 0.3.
    for (float x = -0.8f; x <= 0.81f; x += 0.4f) {
        MoveTool({x, 0.3f});
        h.Step();
    }
    EXPECT_EQ(PaintedInRow(41, 7, 57), 57 - 7 + 1);
}

TEST_F(NearbyPainterTest, StrokeDoesNotBridgeASeamOrAPause) {
    // World left half on the texture's right half and the other way round.
    auto mesh = std::make_shared<Mesh>();
    AddQuad(*mesh, {-1, -1}, {0, 1}, {0.5f, 0}, {1, 1});
    AddQuad(*mesh, {0, -1}, {1, 1}, {0, 0}, {0.5f, 1});
    mesh->MarkChanged();
    Build(mesh);
    MoveTool({-0.3f, 0});  // texel x 54.4
    h.Step();
    MoveTool({0.3f, 0});  // texel x 9.6
    h.Step();
    EXPECT_EQ(Alpha(54, 32), 255);
    EXPECT_EQ(Alpha(9, 32), 255);
    EXPECT_EQ(PaintedInRow(32, 16, 48), 0) << "painted across the seam";

    // Same chart, but the painter was off in between: two dabs, no line.
    MoveTool({0.2f, -0.5f});
    h.Step();
    painter->SetEnabled(false);
    h.Step();
    MoveTool({0.8f, -0.5f});
    painter->SetEnabled(true);
    h.Step();
    EXPECT_EQ(PaintedInRow(16, 12, 20), 0) << "bridged a pause";
}

}  // namespace
}  // namespace painttest
