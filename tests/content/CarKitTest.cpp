/*
 * Builds cars from the catalogue and checks how they are put together. A model and its build
 * options go into CarKit::Build, which returns a tree of part objects; the tests find parts by
 * their path in that tree and then inspect meshes, materials and textures or cast rays at the
 * colliders to learn what lies where. The parameterised suite runs for all models, while the plain
 * tests after it look at the catalogue as a whole, at repeatable building and at texture density.
 * Tests that build cars need a harness first, since it holds the world the objects live in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/car/CarCutLines.h"
#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPart.h"
#include "content/car/CarPartNames.h"
#include "content/car/DentedLook.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/detail/MeshWinding.h"
#include "support/UvOverlap.h"

using namespace engine;
using namespace content;
using N = CarPartNames;

namespace {

// Lists the paths, relative to the car, that must exist for this model. There are 21 fixed parts,
// two rear doors if the model has four doors, and for each of the four wheels a tyre, a rim and
// its nuts. A four-door model with 5 nuts per wheel thus gives 21 + 2 + 4 * 7 = 51 paths.
std::vector<std::string> RequiredParts(const CarModel& m) {
    std::vector<std::string> parts = {
        N::kBody,       N::kHood,         N::kTrunk,      N::kDoorFL,     N::kDoorFR,     N::kFrontBumper,
        N::kRearBumper, N::kSkirtL,       N::kSkirtR,     N::kMirrorL,    N::kMirrorR,    N::kExhaust,
        N::kSpoiler,    N::kLicensePlate, N::kWindshield, N::kRearWindow, N::kHeadlightL, N::kHeadlightR,
        N::kTaillightL, N::kTaillightR,   N::kGrille};
    if (m.doors >= 4) parts.insert(parts.end(), {N::kDoorRL, N::kDoorRR});
    for (const char* wheel : {N::kWheelFL, N::kWheelFR, N::kWheelRL, N::kWheelRR}) {
        parts.push_back(std::string(wheel) + "/" + N::kTyre);
        parts.push_back(std::string(wheel) + "/" + N::kRim);
        // Nuts are numbered from 1 in their names, not from 0.
        for (int i = 1; i <= m.nuts; ++i)
            parts.push_back(std::string(wheel) + "/" + N::kNut + " " + std::to_string(i));
    }
    return parts;
}

std::string Describe(int model, CarLook look) {
    return "model " + std::to_string(model) + (look == CarLook::Wreck ? " wreck" : " restored");
}

// Builds cars at a low texel density: the tests look at layout, not at pixels.
GameObject* BuildCar(int model, CarLook look, int variant = 0) {
    CarBuildOptions options;
    options.look = look;
    options.wreckVariant = variant;
    options.texelsPerMetre = 24;
    return CarKit::Build(CarModelCatalog::Get(model), options);
}

class CarKitModelTest : public ::testing::TestWithParam<int> {
  protected:
    // Objects are created in this harness's world, so it has to exist before the first BuildCar.
    // The plain tests further down that build cars make one of their own for the same reason.
    Harness h;
};

TEST_P(CarKitModelTest, EveryPartIsItsOwnObjectWithMeshMaterialAndCollider) {
    const int number = GetParam();
    const CarModel& model = CarModelCatalog::Get(number);
    for (CarLook look : {CarLook::Restored, CarLook::Wreck}) {
        SCOPED_TRACE(Describe(number, look));
        GameObject* car = BuildCar(number, look);
        // Starts empty for each look, so materials are compared within one car only.
        std::set<const Material*> materials;
        for (const std::string& path : RequiredParts(model)) {
            // Find follows the slashes down the tree, so a wheel's tyre is looked up below its
            // wheel.
            Transform* t = car->transform().Find(path);
            ASSERT_NE(t, nullptr) << path;
            GameObject* part = t->gameObject();
            auto* filter = part->GetComponent<MeshFilter>();
            ASSERT_NE(filter, nullptr) << path;
            ASSERT_TRUE(filter->mesh && !filter->mesh->empty()) << path;
            auto* renderer = part->GetComponent<MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->sharedMaterial) << path;
            EXPECT_NE(part->GetComponent<Collider>(), nullptr) << path;
            ASSERT_NE(part->GetComponent<CarPart>(), nullptr) << path;
            // Only paintable parts need a material of their own: with a shared one, painting one
            // part would colour the other as well.
            if (part->GetComponent<CarPart>()->paintable) {
                // The second value of insert is false if another part of this car already brought
                // the same material.
                EXPECT_TRUE(materials.insert(renderer->sharedMaterial.get()).second)
                    << path << " shares its material";
                // A paint stage hangs its replica under the part and relies on it being the first child.
                EXPECT_EQ(t->childCount(), 0) << path;
                EXPECT_NE(renderer->sharedMaterial->mainTexture, nullptr) << path;
            }
        }
        // The licence plate must stay the last child of the car, so a part added after it in the
        // build fails here.
        Transform* last = car->transform().GetChild(car->transform().childCount() - 1);
        EXPECT_EQ(last->gameObject()->name, N::kLicensePlate);
        ASSERT_GE(last->childCount(), 1);
        ASSERT_GE(last->GetChild(0)->childCount(), 1)
            << "the plate's text sits at its first child's first child";
        // The first car has to be gone before the next look is built in the same place.
        GameObject::Destroy(car);
        h.Step();
    }
}

TEST_P(CarKitModelTest, PartMeshesKeepTheirTextureCoordinatesApart) {
    GameObject* car = BuildCar(GetParam(), CarLook::Wreck);
    for (auto* part : car->GetComponentsInChildren<CarPart>()) {
        auto* filter = part->GetComponent<MeshFilter>();
        // Screws and nuts are left out of this rule.
        if (!filter || part->kind == CarPartKind::Screw || part->kind == CarPartKind::Nut) continue;
        SCOPED_TRACE(part->gameObject()->name);
        EXPECT_TRUE(testsupport::UvsInUnitSquare(*filter->mesh));
        // A texel used by two places of a mesh would show the same paint in both, so none may be
        // shared.
        EXPECT_EQ(testsupport::CountSharedTexels(*filter->mesh, 512), 0);
    }
}

// The renderer leaves out the shell's back faces: its triangles must all turn one way, clearly
// enough to tell which, and a dented copy, which may be pushed through, is drawn from both sides.
TEST_P(CarKitModelTest, OnlyTheUntouchedShellHidesItsInside) {
    GameObject* car = BuildCar(GetParam(), CarLook::Wreck);
    for (auto* part : car->GetComponentsInChildren<CarPart>()) {
        auto* filter = part->GetComponent<MeshFilter>();
        if (!filter) continue;
        SCOPED_TRACE(part->gameObject()->name);
        // This works both ways: the body must hide its back faces and no other part may.
        EXPECT_EQ(filter->mesh->backFacesHidden, part->kind == CarPartKind::Body);
    }
    GameObject* body = car->transform().Find(N::kBody)->gameObject();
    const Mesh& shell = *body->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(detail::MeshWinding::Facing(shell.positions, shell.indices),
              detail::MeshWinding::Kind::CrossOutward);
    // Turned inside out, it reads the other way: the answer comes from the triangles.
    std::vector<uint32_t> turned = shell.indices;
    // Swapping two corners of a triangle reverses the way it turns while its shape and place stay
    // the same.
    for (size_t t = 0; t + 2 < turned.size(); t += 3) std::swap(turned[t + 1], turned[t + 2]);
    EXPECT_EQ(detail::MeshWinding::Facing(shell.positions, turned), detail::MeshWinding::Kind::CrossInward);
    // The dent is pushed in from above. The mesh is read from the filter again afterwards, because
    // shell still refers to the one from before the dent.
    DentedLook::Apply(*body, -kUp, 7);
    EXPECT_FALSE(body->GetComponent<MeshFilter>()->mesh->backFacesHidden);
}

TEST_P(CarKitModelTest, PartsShowOnTheOutsideWhereTheyBelong) {
    const CarModel& m = CarModelCatalog::Get(GetParam());
    GameObject* car = BuildCar(GetParam(), CarLook::Restored);
    // Names the nearest collider along the ray within 20 units. A miss gives "nothing", so a
    // failed comparison says what was seen instead.
    auto firstHit = [](Vector3 from, Vector3 dir) {
        RaycastHit hit;
        return Physics::Raycast(from, dir, hit, 20) ? hit.collider->gameObject()->name
                                                    : std::string("nothing");
    };
    // The bounds are in world space, and the car stands unmoved where it was built, so these
    // centres can be used directly as ray targets.
    auto center = [&](const char* name) {
        return car->transform().Find(name)->gameObject()->GetComponent<Collider>()->bounds().center;
    };
    Vector3 door = center(N::kDoorFR);
    // Positive x is the car's right side, so a ray from there has to meet the right door before
    // anything else.
    EXPECT_EQ(firstHit({5, door.y, door.z}, -kRight), N::kDoorFR);
    Vector3 doorL = center(N::kDoorFL);
    EXPECT_EQ(firstHit({-5, doorL.y, doorL.z}, kRight), N::kDoorFL);
    Vector3 hood = center(N::kHood);
    EXPECT_EQ(firstHit({0, 5, hood.z}, -kUp), N::kHood);
    Vector3 plate = center(N::kLicensePlate);
    // The front of the car points along positive z, so the plate is looked at from behind.
    EXPECT_EQ(firstHit({0, plate.y, -10}, kForward), N::kLicensePlate);
    Vector3 bumper = center(N::kFrontBumper);
    // Aimed a fifth of the width off the middle: 0.36 on a car 1.8 wide.
    EXPECT_EQ(firstHit({m.width * 0.2f, bumper.y, 10}, -kForward), N::kFrontBumper);
    Vector3 glass = center(N::kWindshield);
    // The ray starts 3 up and 3 ahead of the glass and runs down and back at 45 degrees, so it
    // passes through the centre of the glass after about 4.24.
    EXPECT_EQ(firstHit({0, glass.y + 3, glass.z + 3}, glm::normalize(Vector3(0, -1, -1))), N::kWindshield);
    Vector3 skirt = center(N::kSkirtR);
    EXPECT_EQ(firstHit({5, skirt.y, skirt.z}, -kRight), N::kSkirtR);
}

TEST_P(CarKitModelTest, ScrewsSitOnThePartsTheyFix) {
    GameObject* car = BuildCar(GetParam(), CarLook::Restored);
    int checked = 0;
    for (int i = 0; i < car->transform().childCount(); ++i) {
        Transform* group = car->transform().GetChild(i);
        std::string name = group->gameObject()->name;
        // The length is tested first because size() - 7 would wrap around on a shorter name and
        // substr would throw. " Screws" has 7 characters, so "Hood Screws" leaves "Hood" as the
        // owner.
        if (name.size() < 7 || name.substr(name.size() - 7) != " Screws") continue;
        std::string owner = name.substr(0, name.size() - 7);
        group->gameObject()->SetActive(false);  // look past the screws themselves
        for (Transform* screw : group->children()) {
            // A screw's forward direction points into the part it holds.
            Vector3 at = screw->position(), in = screw->forward();
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(at - in * 0.1f, in, hit, 0.2f))
                << owner << " " << screw->gameObject()->name;
            EXPECT_EQ(hit.collider->gameObject()->name, owner) << screw->gameObject()->name;
            // The ray starts 0.1 outside the screw, so a distance near 0.1 means the surface lies
            // within 0.02 of the screw's own position.
            EXPECT_NEAR(hit.distance, 0.1f, 0.02f) << owner << " " << screw->gameObject()->name;
            ++checked;
        }
        // Switched on again so that the car is whole when the next group is looked at.
        group->gameObject()->SetActive(true);
    }
    // Guards against a renamed group: if no name ended in " Screws", the loop would check nothing
    // and pass.
    EXPECT_GE(checked, 16);
}

// Every point of a cutting line lies just above its own part, looking back along the line's normal,
// and the line runs a credible length across the panel.
TEST_P(CarKitModelTest, CuttingLinesLieJustAboveThePartsTheyCut) {
    const CarModel& model = CarModelCatalog::Get(GetParam());
    GameObject* car = BuildCar(GetParam(), CarLook::Wreck);
    std::vector<std::string> parts = CarCutLines::Parts(model);
    for (const char* needed : {N::kHood, N::kTrunk, N::kDoorFR, N::kDoorFL})
        EXPECT_NE(std::find(parts.begin(), parts.end(), needed), parts.end()) << needed;
    // A part that can't be cut has no line, and For says so with an empty optional.
    EXPECT_FALSE(CarCutLines::For(model, N::kExhaust));
    for (const std::string& part : parts) {
        std::optional<CutLine> line = CarCutLines::For(model, part);
        ASSERT_TRUE(line) << part;
        ASSERT_EQ(line->points.size(), size_t(CarCutLines::kPoints)) << part;
        float length = 0;
        for (size_t i = 0; i < line->points.size(); ++i) {
            // Lines are given in the car's own space, while rays need world space.
            Vector3 at = car->transform().TransformPoint(line->points[i]);
            // The line's normal points away from the part, so it is turned around to look in.
            Vector3 in = -car->transform().TransformDirection(line->normal);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(at - in * 0.05f, in, hit, 0.2f)) << part << " point " << i;
            EXPECT_EQ(hit.collider->gameObject()->name, part) << "point " << i;
            // The ray starts 0.05 above a point that itself floats kLift above the skin, so the
            // skin is expected at the sum of the two.
            EXPECT_NEAR(hit.distance, 0.05f + CarCutLines::kLift, 0.02f) << part << " point " << i;
            // Adds up the stretches between neighbouring points; the first point has none before
            // it.
            if (i > 0) length += glm::length(line->points[i] - line->points[i - 1]);
        }
        EXPECT_GT(length, 0.4f) << part;
    }
}

TEST_P(CarKitModelTest, WheelsStandOnTheGroundInsideTheirArches) {
    const CarModel& m = CarModelCatalog::Get(GetParam());
    GameObject* car = BuildCar(GetParam(), CarLook::Restored);
    for (const char* wheel : {N::kWheelFL, N::kWheelFR, N::kWheelRL, N::kWheelRR}) {
        Bounds tyre = car->transform()
                          .Find(std::string(wheel) + "/" + N::kTyre)
                          ->gameObject()
                          ->GetComponent<Collider>()
                          ->bounds();
        EXPECT_NEAR(tyre.min().y, 0, 0.01f) << wheel;
        // The distance of the centre from the middle plus half the tyre's width gives its outer
        // edge on either side: a centre at -0.75 with a half width of 0.1 reaches 0.85, inside a
        // car 1.8 wide.
        EXPECT_LT(std::abs(tyre.center.x) + tyre.extents.x, m.width / 2)
            << wheel << " sticks out of the body";
        // Nothing of the body lies under the top of the tyre.
        RaycastHit hit;
        Vector3 top = tyre.center + Vector3(0, tyre.extents.y + 0.01f, 0);
        // The start lies 0.01 - 0.005 = 0.005 above the tyre. Starting this close keeps the arch
        // above out of the ray's way, so only something reaching down onto the tyre could be hit
        // first.
        ASSERT_TRUE(Physics::Raycast(top + Vector3(0, -0.005f, 0), -kUp, hit, 1));
        EXPECT_EQ(hit.collider->gameObject()->name, N::kTyre) << wheel;
    }
}

// A loose part lying on a wheel is tested against the wheel's collision triangles on every step:
// the wheels collide through coarse shapes, which still lie within what shows and leave the
// wheel nuts open to a tap along the axle.
TEST_P(CarKitModelTest, WheelsCollideThroughCoarseShapesWithinWhatShows) {
    GameObject* car = BuildCar(GetParam(), CarLook::Restored);
    // One front left and one rear right wheel stand for both sides and both axles.
    for (const char* wheel : {N::kWheelFL, N::kWheelRR}) {
        Transform* wheelObject = car->transform().Find(wheel);
        ASSERT_NE(wheelObject, nullptr) << wheel;
        for (const char* part : {N::kTyre, N::kRim}) {
            GameObject* object = wheelObject->Find(part)->gameObject();
            const Mesh& shown = *object->GetComponent<MeshFilter>()->mesh;
            const auto* collider = object->GetComponent<MeshCollider>();
            ASSERT_NE(collider, nullptr) << wheel << "/" << part;
            ASSERT_NE(collider->sharedMesh, nullptr) << wheel << "/" << part;
            const Mesh& hits = *collider->sharedMesh;
            // The collision mesh must have fewer than a quarter of the triangles that are drawn.
            EXPECT_LT(hits.indices.size() * 4, shown.indices.size())
                << wheel << "/" << part << " collides coarsely";
            // Both meshes belong to the same object, so their points can be compared in its local
            // space without any transform.
            const Bounds& outer = shown.bounds();
            for (const Vector3& p : hits.positions)
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(p[axis], outer.min()[axis] - 1e-3f) << wheel << "/" << part;
                    EXPECT_LE(p[axis], outer.max()[axis] + 1e-3f) << wheel << "/" << part;
                }
        }
        Transform& nut = *wheelObject->Find(std::string(N::kNut) + " 1");
        // A wheel's local right points away from the car on both sides, so the ray comes from
        // outside on the left as well as on the right.
        Vector3 outward = wheelObject->rotation() * engine::kRight;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(nut.position() + outward * 0.3f, -outward, hit, 1)) << wheel;
        // Compares the objects and not their names, because every wheel has a nut with this name.
        EXPECT_EQ(hit.collider->gameObject(), nut.gameObject())
            << wheel << ": the nut is the first thing hit";
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, CarKitModelTest, ::testing::Range(0, CarModelCatalog::kModelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each run after its model number, such as Model12, so a
                             // failure tells which car to look at.
                             return "Model" + std::to_string(info.param);
                         });

TEST(CarKitTest, TheFiftyModelsAreDistinctAndCoverEveryFamily) {
    std::set<BodyFamily> families;
    std::set<std::string> names;
    std::set<std::vector<float>> shapes;
    for (const CarModel& m : CarModelCatalog::All()) {
        // Sets drop duplicates, so a set as large as the catalogue means that no two models agree
        // in that respect.
        families.insert(m.family);
        names.insert(m.name);
        // Models count as alike only if all seven numbers are equal, so two may share their
        // measurements and differ in paint alone.
        shapes.insert({m.length, m.width, m.roofHeight, m.wheelbase, m.paint.r, m.paint.g, m.paint.b});
    }
    EXPECT_EQ(CarModelCatalog::All().size(), 50u);
    EXPECT_EQ(families.size(), 8u);
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(shapes.size(), 50u);
    // Numbers outside the catalogue are clamped to its ends: -3 gives model 0 and 99 gives model
    // 49.
    EXPECT_EQ(CarModelCatalog::Get(-3).number, 0);
    EXPECT_EQ(CarModelCatalog::Get(99).number, 49);
}

TEST(CarKitTest, WrecksAreDentedAndBuildingIsRepeatable) {
    Harness h;
    // Returns a copy of the points, so the results can be compared whatever happens to the cars.
    auto positions = [](GameObject* car, const char* part) {
        return car->transform().Find(part)->gameObject()->GetComponent<MeshFilter>()->mesh->positions;
    };
    GameObject* clean = BuildCar(12, CarLook::Restored);
    GameObject* wreck = BuildCar(12, CarLook::Wreck);
    GameObject* again = BuildCar(12, CarLook::Wreck);
    GameObject* other = BuildCar(12, CarLook::Wreck, 2);
    // The points must be exactly equal, not just close: the same model, look and variant give the
    // same dents.
    EXPECT_EQ(positions(wreck, N::kBody), positions(again, N::kBody));
    EXPECT_NE(positions(wreck, N::kBody), positions(clean, N::kBody));
    EXPECT_NE(positions(wreck, N::kBody), positions(other, N::kBody));
    // Dents push the skin in, never out.
    auto a = positions(clean, N::kBody), b = positions(wreck, N::kBody);
    // Denting moves points but adds or removes none, so the two meshes can be compared point by
    // point.
    ASSERT_EQ(a.size(), b.size());
    float deepest = 0;
    // Keeps the largest shift of a single point, which must be more than 0.01 to be seen and less
    // than 0.06 to leave the body its shape.
    for (size_t i = 0; i < a.size(); ++i) deepest = std::max(deepest, glm::length(a[i] - b[i]));
    EXPECT_GT(deepest, 0.01f);
    EXPECT_LT(deepest, 0.06f);
}

// The purchase row shows a wreck at a low texel density and its level builds it again at full
// density: the second build takes the first one's meshes (the dents where they were) but bakes its
// own, larger textures.
TEST(CarKitTest, ACarBuiltAtAnotherDensityKeepsItsShapeAndBakesItsOwnTextures) {
    Harness h;
    // BuildCar has a fixed density, so this test needs a builder that takes it as an argument.
    auto build = [](float texelsPerMetre, CarLook look) {
        CarBuildOptions options;
        options.look = look;
        options.wreckVariant = 1;
        options.texelsPerMetre = texelsPerMetre;
        return CarKit::Build(CarModelCatalog::Get(21), options);
    };
    for (CarLook look : {CarLook::Wreck, CarLook::Restored}) {
        GameObject* low = build(20, look);
        GameObject* high = build(40, look);
        for (const char* name : {N::kBody, N::kHood, N::kDoorFL}) {
            GameObject* a = low->transform().Find(name)->gameObject();
            GameObject* b = high->transform().Find(name)->gameObject();
            SCOPED_TRACE(std::string(name) + (look == CarLook::Wreck ? " wreck" : " restored"));
            // Compares the pointers: both cars must use the very same mesh object, not two equal
            // ones.
            EXPECT_EQ(a->GetComponent<MeshFilter>()->mesh, b->GetComponent<MeshFilter>()->mesh);
            EXPECT_EQ(a->transform().localPosition(), b->transform().localPosition());
            const Texture& small = *a->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture;
            const Texture& large = *b->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture;
            // Twice the texels per metre should give twice the width. The tolerance leaves room
            // for sizes that don't double exactly: next to a texture 100 wide, 175 to 225 would
            // pass.
            EXPECT_NEAR(double(large.width()) / small.width(), 2.0, 0.25);
        }
    }
}

TEST(CarKitTest, TexturesCoverThePartAndLeaveTheGapsClear) {
    Harness h;
    // The density stays at its default here, because this test looks at the pixels themselves.
    CarBuildOptions options;
    options.look = CarLook::Wreck;
    GameObject* car = CarKit::Build(CarModelCatalog::Get(3), options);
    for (const char* name : {N::kHood, N::kDoorFR, N::kBody}) {
        auto* renderer = car->transform().Find(name)->gameObject()->GetComponent<MeshRenderer>();
        const Texture& tex = *renderer->sharedMaterial->mainTexture;
        const Mesh& mesh = *car->transform().Find(name)->gameObject()->GetComponent<MeshFilter>()->mesh;
        // The whole texture has an area of 1 in these coordinates, so the sum of the triangles is
        // the share of the texture they cover. This holds only as long as they don't overlap.
        double uvArea = 0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            Vector2 p = mesh.uvs[mesh.indices[t]], q = mesh.uvs[mesh.indices[t + 1]],
                    r = mesh.uvs[mesh.indices[t + 2]];
            // Half the cross product of two edges is the triangle's area, and abs is needed
            // because its sign depends on the winding. Corners at (0, 0), (0.5, 0) and (0, 0.5)
            // give 0.125.
            uvArea += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
        }
        int opaque = 0;
        // The comparison counts as 1 or 0, so opaque ends up as the number of pixels that are more
        // than half opaque.
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x) opaque += tex.GetPixel(x, y).a > 0.5f;
        double share = double(opaque) / (tex.width() * tex.height());
        // Too little paint would leave bare spots on the part, too much would fill the gaps, so
        // the share is held from both sides.
        EXPECT_NEAR(share, uvArea, 0.08) << name;
        EXPECT_GT(tex.width(), 64) << name;
    }
}

}  // namespace
