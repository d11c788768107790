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

std::vector<std::shared_ptr<Mesh>> PartMeshes(GameObject* car) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (MeshFilter* filter : car->GetComponentsInChildren<MeshFilter>())
        if (filter->mesh && filter->mesh->indices.size() > 60) meshes.push_back(filter->mesh);
    return meshes;
}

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
            const Vector3 origin(0.1f * float(i), 0.2f, -0.3f);
            alone.push_back(shop.Finish(CarFinish::Paint, *meshes[i], origin, "Alone " + std::to_string(i)));
            together.push_back(
                shop.Order(CarFinish::Paint, meshes[i], origin, "Together " + std::to_string(i)));
        }
        auto twin = shop.Order(CarFinish::Paint, meshes[0], Vector3(0, 0.2f, -0.3f), "Together 0");
        shop.BakeOrdered();
        for (size_t i = 0; i < meshes.size(); ++i) {
            ASSERT_TRUE(together[i]->mainTexture) << i;
            EXPECT_TRUE(SameTexels(*alone[i]->mainTexture, *together[i]->mainTexture)) << "part " << i;
        }
        EXPECT_EQ(twin->mainTexture, together[0]->mainTexture) << "alike parts share one texture";
    }
}
