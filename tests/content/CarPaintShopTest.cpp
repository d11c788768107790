/*
 * Bakes car paint textures in two ways and compares the texels. The first test sends the parts of
 * a built car through Finish one at a time and through Order as a batch, which BakeOrdered must
 * complete before the ordered textures are compared. The second calls Bake on a small hand-made
 * mesh, so the expected value of a texel can be worked out from its distance to the nearest chart.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPaintShop.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Texture.h"

using namespace engine;
using namespace content;

namespace {

// Leaves out meshes of 60 indices or fewer, so the comparison runs on the larger parts.
std::vector<std::shared_ptr<Mesh>> PartMeshes(GameObject* car) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (MeshFilter* filter : car->GetComponentsInChildren<MeshFilter>())
        if (filter->mesh && filter->mesh->indices.size() > 60) meshes.push_back(filter->mesh);
    return meshes;
}

// Sizes are compared first, so memcmp reads the same four bytes per texel from both textures and
// runs past neither.
bool SameTexels(const Texture& a, const Texture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), size_t(a.width()) * a.height() * 4) == 0;
}

}  // namespace

// Baking many parts side by side, and one big texture in bands, must give the texels a part
// gets when it is finished alone.
TEST(CarPaintShopTest, PartsBakedTogetherMatchPartsFinishedOneByOne) {
    Harness harness;
    const CarModel& model = CarModelCatalog::Get(12);
    for (CarLook look : {CarLook::Wreck, CarLook::Restored}) {
        CarBuildOptions options;
        options.look = look;
        options.texelsPerMetre = 24;
        std::vector<std::shared_ptr<Mesh>> meshes = PartMeshes(CarKit::Build(model, options));
        ASSERT_GT(meshes.size(), 10u);
        // Dense enough that the body's texture is split into bands.
        CarPaintShop shop(model, look, 3, 300);
        std::vector<std::shared_ptr<Material>> alone, together;
        for (size_t i = 0; i < meshes.size(); ++i) {
            // The origin moves with the index, part 3 getting x = 0.3, while part 0 stays at x = 0
            // so that the twin below can repeat it exactly.
            const Vector3 origin(0.1f * float(i), 0.2f, -0.3f);
            alone.push_back(shop.Finish(CarFinish::Paint, *meshes[i], origin, "Alone " + std::to_string(i)));
            together.push_back(
                shop.Order(CarFinish::Paint, meshes[i], origin, "Together " + std::to_string(i)));
        }
        // Same mesh, origin and name as part 0. The check at the end compares pointers, so an
        // equal copy of the texture would not be enough.
        auto twin = shop.Order(CarFinish::Paint, meshes[0], Vector3(0, 0.2f, -0.3f), "Together 0");
        shop.BakeOrdered();
        for (size_t i = 0; i < meshes.size(); ++i) {
            ASSERT_TRUE(together[i]->mainTexture) << i;
            EXPECT_TRUE(SameTexels(*alone[i]->mainTexture, *together[i]->mainTexture)) << "part " << i;
        }
        EXPECT_EQ(twin->mainTexture, together[0]->mainTexture) << "alike parts share one texture";
    }
}

// Colour bleeds kBleed texels from each chart into the gaps, diagonally too, and never wraps round
// the texture's edges.
TEST(CarPaintShopTest, ColourBleedsFourTexelsIntoTheGapsAroundEachChart) {
    Harness harness;
    // Two square charts on a 32-texel texture: texels 8..15 and, against the top-left corner, 0..3.
    Mesh mesh;
    // Takes corners in texels and divides by 32 for the uvs: 8 to 16 becomes 0.25 to 0.5 and
    // covers texels 8..15. Indices start from the vertices already there, so the second square
    // uses 4..7.
    auto square = [&mesh](float from, float to) {
        const uint32_t first = uint32_t(mesh.positions.size());
        for (Vector2 corner : {Vector2(from, from), Vector2(to, from), Vector2(to, to), Vector2(from, to)}) {
            mesh.positions.push_back(Vector3(corner, 0));
            mesh.normals.push_back(kForward);
            mesh.uvs.push_back(corner / 32.0f);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
    };
    square(8, 16);
    square(0, 4);
    const Color paint(0.4f, 0.2f, 0.8f, 1);
    auto texture =
        CarPaintShop::Bake(mesh, Vector3(0), 32, [&](const Vector3&, const Vector3&) { return paint; });
    // Alpha separates the first two: a bled texel carries the paint's colour but keeps alpha 0,
    // and a clear one is zero in all four channels.
    enum Expect { kShown, kBled, kClear };
    // Bleeding from 8..15 reaches 4..7 and 16..19, so 19 is coloured and 20 is clear. Texels at 31
    // touch the corner chart only if the bleed wraps.
    const struct {
        int x, y;
        Expect expect;
    } cases[] = {
        {12, 12, kShown}, {15, 15, kShown}, {16, 12, kBled}, {19, 12, kBled},  {20, 12, kClear},
        {12, 4, kBled},   {12, 3, kClear},  {19, 19, kBled}, {20, 20, kClear}, {3, 3, kShown},
        {7, 7, kBled},    {7, 3, kBled},    {31, 0, kClear}, {31, 3, kClear},  {0, 31, kClear},
        {3, 31, kClear},  {0, 7, kBled},    {0, 8, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const Color texel = texture->GetPixel(c.x, c.y);
        if (c.expect == kClear) {
            EXPECT_EQ(texel, Color(0));
            continue;
        }
        EXPECT_EQ(texel.a, c.expect == kShown ? 1.0f : 0.0f);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(texel[channel], paint[channel], 1.0 / 255);
    }
}
