/*
 * Checks the built-in primitive meshes, the builder that lays out their texture charts, and the
 * objects made from them. A table of cases feeds two parameterised tests: one on size, normals and
 * winding, the other on texture coordinates. Two plain tests follow, one calling the mesh builder
 * directly and one casting rays at a cube and a plane placed in a harness world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"
#include "support/UvOverlap.h"

using namespace engine;

namespace {

struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    // True lets the winding test compare faces with the middle of the bounds. The flat shapes need
    // false: their triangles lie in the same plane as that middle, so the dot product would be 0
    // and fail the check.
    bool closed;  // outward normals point away from the middle
};

// GoogleTest finds this by argument lookup and shows the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasTheUsualSizeAndConsistentFaces) {
    auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->empty());
    // Stops the test here on a mismatch, because the loop below reads normals with position
    // indices.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_NEAR(mesh->bounds().size().x, GetParam().size.x, 1e-4);
    EXPECT_NEAR(mesh->bounds().size().y, GetParam().size.y, 1e-4);
    EXPECT_NEAR(mesh->bounds().size().z, GetParam().size.z, 1e-4);
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        uint32_t ia = mesh->indices[t], ib = mesh->indices[t + 1], ic = mesh->indices[t + 2];
        Vector3 a = mesh->positions[ia], b = mesh->positions[ib], c = mesh->positions[ic];
        // The cross product points to the side from which a, b, c run in the mesh's winding order,
        // and its length is twice the triangle's area. A zero length would leave the direction
        // checks without meaning, hence the assert.
        Vector3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t / 3;
        for (uint32_t i : {ia, ib, ic}) {
            EXPECT_NEAR(glm::length(mesh->normals[i]), 1, 1e-4);
            EXPECT_GT(glm::dot(face, mesh->normals[i]), 0)
                << "winding and normal disagree at triangle " << t / 3;
        }
        if (GetParam().closed) {
            // The centroid seen from the middle must lie on the side the face points to. On the
            // cube's top that offset has y = 0.5 and the face points up, so the product is
            // positive; a face turned inside out gives a negative one.
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - mesh->bounds().center), 0);
        }
    }
}

TEST_P(PrimitiveMeshTest, EveryTriangleOwnsItsOwnPartOfTheTexture) {
    auto mesh = GetParam().make();
    EXPECT_TRUE(testsupport::UvsInUnitSquare(*mesh));
    // Zero means that no two triangles claim the same texel, so something painted at one spot
    // cannot show up at another.
    EXPECT_EQ(testsupport::CountSharedTexels(*mesh), 0);
}

// The last argument turns each case name into the test's suffix, so names must be unique and hold
// only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(PrimitiveCase{"Cube", [] { return Primitives::Cube(); }, {1, 1, 1}, true},
                      PrimitiveCase{"Sphere", [] { return Primitives::Sphere(); }, {1, 1, 1}, true},
                      PrimitiveCase{"Cylinder", [] { return Primitives::Cylinder(); }, {1, 2, 1}, true},
                      PrimitiveCase{"Capsule", [] { return Primitives::Capsule(); }, {1, 2, 1}, true},
                      PrimitiveCase{"Plane", [] { return Primitives::Plane(); }, {10, 0, 10}, false},
                      PrimitiveCase{"Quad", [] { return Primitives::Quad(); }, {1, 1, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, ChartsKeepOneTexelDensityAndStayApart) {
    MeshBuilder b;
    b.AddSurface([](float u, float v) { return Vector3(4 * u, 0, v); }, 4, 1);  // 4 x 1
    b.AddSurface([](float u, float v) { return Vector3(u, 1, 2 * v); }, 1, 2);  // 1 x 2
    auto mesh = b.Build("Two");
    // A surface of 4 by 1 cells has 5 * 2 = 10 vertices, numbers 0 to 9; the 1 by 2 surface adds 2
    // * 3 = 6, numbers 10 to 15.
    Vector2 first = mesh->uvs[9] - mesh->uvs[0];  // far corner minus near corner
    Vector2 second = mesh->uvs[15] - mesh->uvs[10];
    // Dividing by the side lengths, 4 and 1 here, 1 and 2 below, gives texture distance per unit,
    // which must be equal for both charts.
    EXPECT_NEAR(first.x / 4, second.x / 1, 1e-5);
    EXPECT_NEAR(first.y / 1, second.y / 2, 1e-5);
    EXPECT_EQ(testsupport::CountSharedTexels(*mesh), 0);
    EXPECT_TRUE(testsupport::UvsInUnitSquare(*mesh));
}

TEST(PrimitiveObjectTest, PrimitiveObjectsAreHitWhereTheyShow) {
    Harness h;
    auto* cube = Primitives::CreateObject(PrimitiveType::Cube, "Crate");
    cube->transform().SetPosition({0, 0, 5});
    auto* plane = Primitives::CreateObject(PrimitiveType::Plane);
    plane->transform().SetPosition({0, -2, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_EQ(hit.gameObject(), cube);
    // The cube's centre is 5 away and its near face half a unit closer, so 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // Starting at x = 3 keeps the ray clear of the cube, and the plane, 10 units wide, still lies
    // beneath it.
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 0, 0), -kUp, hit));
    EXPECT_EQ(hit.gameObject(), plane);
    // A plane is one chart: its texture coordinate grows with x and z.
    RaycastHit other;
    ASSERT_TRUE(Physics::Raycast(Vector3(-3, 0, 1), -kUp, other));
    EXPECT_GT(hit.textureCoord.x, other.textureCoord.x);
    EXPECT_LT(hit.textureCoord.y, other.textureCoord.y);
    EXPECT_EQ(cube->GetComponent<MeshFilter>()->mesh->name, "Cube");
}

}  // namespace
