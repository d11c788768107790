/*
 * Rasterises single UV triangles into an 8 by 8 mask and checks which texels they cover. Covered
 * texels hold 1, so summing the mask counts them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/paint/UvMask.h"
#include "platform/render/Mesh.h"

namespace engine {
namespace {

// Positions are the same for every case; only the UVs differ, and they alone decide the expected
// coverage.
Mesh Triangle(Vector2 a, Vector2 b, Vector2 c) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.uvs = {a, b, c};
    m.indices = {0, 1, 2};
    return m;
}

TEST(UvMaskTest, CoversTexelsWhoseCentreLiesInATriangle) {
    struct Case {
        const char* name;
        Mesh mesh;
        int want;
    };
    const Case cases[] = {
        // Centres (x + 0.5, y + 0.5) with x + y + 1 <= 8: 36 of 64.
        {"lower left half", Triangle({0, 0}, {1, 0}, {0, 1}), 36},
        {"either winding", Triangle({0, 0}, {0, 1}, {1, 0}), 36},
        {"a line covers nothing", Triangle({0, 0}, {0.5f, 0.5f}, {1, 1}), 0},
        {"outside the texture", Triangle({1.5f, 1.5f}, {2, 1.5f}, {2, 2}), 0},
    };
    for (const Case& c : cases) {
        auto mask = UvMask::Rasterize(c.mesh, 8, 8);
        EXPECT_EQ(std::accumulate(mask.begin(), mask.end(), 0), c.want) << c.name;
    }
    // Looks at single texels along the diagonal: centres exactly on the edge count. Leaving them
    // out would give 28 texels, not 36.
    auto mask = UvMask::Rasterize(cases[0].mesh, 8, 8);
    EXPECT_EQ(mask[0], 1);
    EXPECT_EQ(mask[7], 1);      // (7, 0): centre 7.5 + 0.5 = 8 is on the edge
    EXPECT_EQ(mask[7 * 8], 1);  // (0, 7)
    EXPECT_EQ(mask[7 * 8 + 1], 0);
}

}  // namespace
}  // namespace engine
