#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/car/BuiltCarCache.h"
#include "content/car/CarKit.h"
#include "content/car/CarMeshPrefetch.h"
#include "content/car/CarModelCatalog.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using namespace engine;
using namespace content;

namespace {

struct PartShape {
    std::string name;
    Vector3 position;
    std::vector<Vector3> positions, normals;
    std::vector<uint32_t> indices;
    bool operator==(const PartShape&) const = default;
};

void Collect(Transform& t, std::vector<PartShape>& out) {
    if (const auto* filter = t.gameObject()->GetComponent<MeshFilter>(); filter && filter->mesh)
        out.push_back({t.gameObject()->name, t.localPosition(), filter->mesh->positions,
                       filter->mesh->normals, filter->mesh->indices});
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), out);
}

std::vector<PartShape> Built(const CarModel& model, const CarBuildOptions& options) {
    std::vector<PartShape> parts;
    Collect(CarKit::Build(model, options)->transform(), parts);
    return parts;
}

CarBuildOptions Options(CarLook look, int variant) {
    CarBuildOptions options;
    options.look = look;
    options.wreckVariant = variant;
    options.texelsPerMetre = 24;
    return options;
}

// A car whose meshes were made ahead on another thread, while other cars were built, is the car
// made on the spot: every part in its place with the same dents.
TEST(CarMeshPrefetchTest, ACarMadeAheadIsTheCarMadeOnTheSpot) {
    Harness h;
    struct Case {
        int model;
        CarLook look;
        int variant;
    };
    const std::vector<Case> cases = {
        {7, CarLook::Wreck, 2}, {30, CarLook::Restored, 0}, {44, CarLook::Wreck, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        const CarModel& model = CarModelCatalog::Get(c.model);
        BuiltCarCache::Clear();
        const std::vector<PartShape> onTheSpot = Built(model, Options(c.look, c.variant));
        BuiltCarCache::Clear();
        CarMeshPrefetch::Soon(model, Options(c.look, c.variant));
        Built(CarModelCatalog::Get(c.model + 1), Options(CarLook::Wreck, 1));  // meanwhile
        const std::vector<PartShape> ahead = Built(model, Options(c.look, c.variant));
        ASSERT_EQ(onTheSpot.size(), ahead.size());
        for (size_t i = 0; i < ahead.size(); ++i) EXPECT_TRUE(onTheSpot[i] == ahead[i]) << ahead[i].name;
    }
}

// Meshes are handed out once, only for the shape asked for (any texel density), and not at all
// for a car already built.
TEST(CarMeshPrefetchTest, MeshesMadeAheadGoToTheCarAskedForOnce) {
    Harness h;
    BuiltCarCache::Clear();
    const CarModel& model = CarModelCatalog::Get(3);
    CarMeshPrefetch::Soon(model, Options(CarLook::Wreck, 1));
    EXPECT_FALSE(CarMeshPrefetch::Take(model, Options(CarLook::Wreck, 2)));
    EXPECT_FALSE(CarMeshPrefetch::Take(model, Options(CarLook::Restored, 1)));
    EXPECT_FALSE(CarMeshPrefetch::Take(CarModelCatalog::Get(4), Options(CarLook::Wreck, 1)));
    CarBuildOptions denser = Options(CarLook::Wreck, 1);
    denser.texelsPerMetre = 80;
    // Not started yet, they are left to the caller; either way they are handed out once.
    if (std::optional<CarMeshSet> made = CarMeshPrefetch::Take(model, denser)) {
        EXPECT_FALSE(made->parts.empty());
        EXPECT_TRUE(made->screw && made->nut);
    }
    EXPECT_FALSE(CarMeshPrefetch::Take(model, denser));

    CarKit::Build(model, Options(CarLook::Restored, 0));
    CarMeshPrefetch::Soon(model, Options(CarLook::Restored, 0));
    EXPECT_FALSE(CarMeshPrefetch::Take(model, Options(CarLook::Restored, 0)));
}

}  // namespace
