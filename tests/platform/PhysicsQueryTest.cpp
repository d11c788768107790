/*
 * Checks what rays, sphere casts, overlap tests and line casts report about colliders, and that
 * the answers follow changes to the scene at once. Tests place boxes, quads and other shapes at
 * round coordinates, query from a known origin and compare with distances worked out by hand. Box,
 * Quad and Grid build the shapes, and the fixture holds the Harness that runs frames where a test
 * needs them. Many tests query without a step in between on purpose, since a query must see the
 * current state by itself. The last part sends rays from a camera through screen points.
 */
#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/SceneManager.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/MeshShapes.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sizes are full edge lengths, so the default box at z = 3 has its near face at 2.5. The distances
// in the tests below count on that half unit.
GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1), int layer = 0) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

// A 2 x 2 quad in the xy plane facing -z, with texture coordinates (0,0) bottom left to (1,1) top right.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from bottom left to top right: triangle 0 is the upper
    // left half, triangle 1 the lower right. The order of the corners makes the quad face -z, and
    // rays and sphere casts do not hit it from the other side.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    // Positions, uvs and indices are plain fields, so the mesh has to be told once they are filled
    // in.
    mesh->MarkChanged();
    return mesh;
}

class PhysicsQueryTest : public ::testing::Test {
  protected:
    Harness h;
};

TEST_F(PhysicsQueryTest, RaycastReportsPointNormalDistanceAndObject) {
    auto* box = Box("Box", {0, 0, 5}, Vector3(2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0), kForward, hit));
    // The box is 2 deep and centred at z = 5, so its near face lies at 4.
    EXPECT_NEAR(hit.distance, 4, 1e-3);
    EXPECT_NEAR(hit.point.z, 4, 1e-3);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.transform, &box->transform());
    EXPECT_EQ(hit.gameObject(), box);
    // The limit of 3.9 ends just short of the face at 4. A miss also clears the record, so the
    // collider from the earlier hit must be gone.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.5f, 0), kForward, hit, 3.9f));
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsQueryTest, LayerMasksChooseWhatIsHit) {
    const int move = LayerMask::NameToLayer("HammerMoveArea");
    const int background = LayerMask::NameToLayer("Background");
    // Asserted, not just expected, because a name that is not found gives -1 and 1 << move would
    // then be undefined.
    ASSERT_GE(move, 0);
    ASSERT_GE(background, 0);
    struct Case {
        // The layer the box is put on for this row. It should be hit exactly when mask has the bit
        // of that number set, so a mask of 0 finds nothing.
        int layer;
        int mask;
        bool hit;
    };
    const Case cases[] = {
        {0, LayerMask::kDefaultRaycastLayers, true},
        {LayerMask::kIgnoreRaycast, LayerMask::kDefaultRaycastLayers, false},
        {LayerMask::kIgnoreRaycast, LayerMask::kAllLayers, true},
        {move, 1 << move, true},
        {move, LayerMask::GetMask({"Background"}), false},
        {background, LayerMask::GetMask({"Background", "HammerMoveArea"}), true},
        {13, 1 << 11, false},
        {13, 1 << 13, true},
        {31, 1 << 31, true},
        {5, 0, false},
    };
    auto* box = Box("Target", {0, 0, 3});
    for (const Case& c : cases) {
        // The same box changes layer with no step in between, so all three kinds of query have to
        // notice the change by themselves.
        box->SetLayer(c.layer);
        EXPECT_EQ(Physics::Raycast(Vector3(0), kForward, 10, c.mask), c.hit)
            << "layer " << c.layer << " mask " << c.mask;
        EXPECT_EQ(Physics::SphereCastAll(Vector3(0), 0.2f, kForward, 10, c.mask).size(), c.hit ? 1u : 0u);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.2f, c.mask).size(), c.hit ? 1u : 0u);
    }
}

TEST_F(PhysicsQueryTest, AMaskSkipsNearerObjectsOfOtherLayers) {
    Box("Near", {0, 0, 2}, Vector3(1), 0);
    auto* far = Box("Far", {0, 0, 6}, Vector3(1), 9);
    RaycastHit hit;
    // Without the mask the ray would stop at the nearer box. Layer 0 is not in 1 << 9, so that box
    // must be passed over, not block the way.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit, Physics::kInfinity, 1 << 9));
    EXPECT_EQ(hit.gameObject(), far);
}

TEST_F(PhysicsQueryTest, LayerNamesTheGameUsesExist) {
    for (const char* name : {"Default", "Ignore Raycast", "UI", "HammerMoveArea", "Background"})
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
    EXPECT_FALSE(LayerMask::LayerToName(11).empty());
    EXPECT_FALSE(LayerMask::LayerToName(13).empty());
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // An unknown name adds no bit to the mask; using its index of -1 as a shift would be
    // undefined.
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
    // Layer 2 refuses a new name, and 32 is past the last layer, 31, because a mask has 32 bits.
    EXPECT_FALSE(LayerMask::SetLayerName(2, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
}

TEST_F(PhysicsQueryTest, SphereCastAllListsStartOverlapsFirstThenNearestFirst) {
    // Created far to near so that creation order cannot pass for distance order.
    auto* far = Box("Far", {0, 0, 9});
    auto* middle = Box("Middle", {0.6f, 0, 6});  // off the axis: only the sphere's side touches it
    auto* near = Box("Near", {0, 0, 3});
    // The sphere starts inside this one. It is created last but must be listed first.
    auto* around = Box("Around", {0, 0, 0}, Vector3(0.5f));
    auto hits = Physics::SphereCastAll(Vector3(0), 0.5f, kForward, 20);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject(), around);
    // A collider touched at the start has no real contact point, so it gets fixed values: distance
    // 0, point at the origin of the world and a normal against the cast direction.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vector3(0));
    EXPECT_EQ(hits[0].normal, -kForward);
    EXPECT_EQ(hits[1].gameObject(), near);
    // The distance is how far the sphere's centre travels: the near face is at 2.5 and the radius
    // 0.5, which leaves 2.
    EXPECT_NEAR(hits[1].distance, 2, 0.02);
    EXPECT_EQ(hits[2].gameObject(), middle);
    // The nearest edge of this box is 0.1 off the axis, so the sphere touches it sqrt(0.25 - 0.01)
    // = 0.49 ahead of its centre: 5.5 - 0.49 = 5.01, within the tolerance of 5.
    EXPECT_NEAR(hits[2].distance, 5, 0.02);
    EXPECT_EQ(hits[3].gameObject(), far);
    EXPECT_NEAR(hits[3].distance, 8, 0.02);

    RaycastHit first;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0), 0.5f, kForward, first, 20));
    EXPECT_EQ(first.gameObject(), near) << "a single sphere cast ignores what it starts in";
}

TEST_F(PhysicsQueryTest, SphereCastMeetsMeshTrianglesNearestFirst) {
    // The farther quad is made first, so a list in creation order would fail.
    for (float z : {7.0f, 4.0f}) {
        auto* o = GameObject::Create("Quad");
        o->transform().SetPosition({0, 0, z});
        o->AddComponent<MeshCollider>()->sharedMesh = Quad();
    }
    auto hits = Physics::SphereCastAll(Vector3(0), 0.25f, kForward, 20);
    ASSERT_EQ(hits.size(), 2u);
    // The centre stops a radius short of the quad, 4 - 0.25, while the reported point lies on the
    // quad itself at z = 4.
    EXPECT_NEAR(hits[0].distance, 3.75f, 0.02);
    EXPECT_NEAR(hits[1].distance, 6.75f, 0.02);
    EXPECT_NEAR(hits[0].point.z, 4, 0.02);
}

TEST_F(PhysicsQueryTest, SphereCastsMeetMeshFacesEdgesAndCorners) {
    auto* o = GameObject::Create("Quad");
    o->transform().SetPosition({0, 0, 5});
    o->AddComponent<MeshCollider>()->sharedMesh = Quad();  // spans x and y from -1 to 1
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float distance;  // negative: no hit
        Vector3 point;
    };
    // The sphere has radius 0.5. Beside the edge the centre is 0.3 off, so it stops sqrt(0.25 -
    // 0.09) = 0.4 before the plane; at the corner it is 0.3 off both ways, giving sqrt(0.25 -
    // 0.18). The slanted cast goes 3.5 forward to z = 4.5 and rises 0.2 for each unit, so it
    // covers 3.5 x sqrt(1.04) and touches at y = 0.7. At x = 1.6 the gap of 0.6 is wider than the
    // radius.
    const Case cases[] = {
        {"face", {0.2f, 0.1f, 0}, kForward, 4.5f, {0.2f, 0.1f, 5}},
        {"edge", {1.3f, 0, 0}, kForward, 5 - 0.4f, {1, 0, 5}},
        {"corner", {1.3f, 1.3f, 0}, kForward, 5 - std::sqrt(0.25f - 0.18f), {1, 1, 5}},
        {"slanted onto the face",
         {0, 0, 1},
         glm::normalize(Vector3(0, 0.2f, 1)),
         3.5f * std::sqrt(1.04f),
         {0, 0.7f, 5}},
        {"passing beside", {1.6f, 0, 0}, kForward, -1, {}},
        {"moving away", {0, 0, 4}, -kForward, -1, {}},
        {"from behind", {0, 0, 10}, -kForward, -1, {}},
    };
    for (const Case& c : cases) {
        auto hits = Physics::SphereCastAll(c.origin, 0.5f, c.direction, 20);
        if (c.distance < 0) {
            EXPECT_TRUE(hits.empty()) << c.what;
            continue;
        }
        // One hit even where the sphere touches both triangles of the quad: the list is by
        // collider, not by triangle.
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_NEAR(hits[0].distance, c.distance, 1e-3) << c.what;
        EXPECT_NEAR(glm::distance(hits[0].point, c.point), 0, 1e-3) << c.what;
        EXPECT_GE(hits[0].triangleIndex, 0) << c.what;
    }
}

TEST_F(PhysicsQueryTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    Box("C", {0, 0, 9});
    Box("A", {0, 0, 3});
    Box("B", {0, 0, 6});
    auto* mesh = GameObject::Create("Mesh");
    mesh->transform().SetPosition({0, 0, 12});
    mesh->AddComponent<MeshCollider>()->sharedMesh = Quad();
    // This ray meets the quad at its centre, on the edge both triangles share, and may still list
    // the mesh only once.
    auto hits = Physics::RaycastAll(Vector3(0), kForward);
    ASSERT_EQ(hits.size(), 4u);
    std::vector<std::string> names;
    for (auto& hit : hits) names.push_back(hit.gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "Mesh"}));
    EXPECT_NEAR(hits[3].distance, 12, 1e-3);
}

TEST_F(PhysicsQueryTest, TextureCoordinateOfAHitOnAKnownQuad) {
    // Turned half a turn about y and scaled, so the quad faces +z and spans 4 x 2 units.
    auto* o = GameObject::Create("Quad");
    o->transform().SetPosition({10, 1, 5});
    o->transform().SetRotation(Quat::Euler(0, 180, 0));
    o->transform().SetLocalScale({2, 1, 1});
    auto* collider = o->AddComponent<MeshCollider>();
    collider->sharedMesh = Quad();
    // Each row gives a world position and the uv expected there. With centre x = 10, scale 2 and
    // the half turn, local x is (10 - x) / 2 and u is (local x + 1) / 2. For x = 11 that is -0.5,
    // so u is 0.25; for y = 1.5 local y is 0.5, so v is 0.75.
    struct Case {
        float x, y;
        Vector2 uv;
    };
    // Seen from +z after the half turn, local -x lies at world +x.
    const Case cases[] = {{10, 1, {0.5f, 0.5f}},
                          {11, 1, {0.25f, 0.5f}},
                          {9, 1.5f, {0.75f, 0.75f}},
                          {11.6f, 0.2f, {0.1f, 0.1f}},
                          {8.2f, 1.8f, {0.95f, 0.9f}}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, c.y, 10), -kForward, hit)) << c.x << "," << c.y;
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4) << c.x << "," << c.y;
        // The mesh normal points to -z; the half turn brings it to +z in the world, towards the
        // ray's origin.
        EXPECT_NEAR(hit.normal.z, 1, 1e-4);
        EXPECT_NEAR(hit.distance, 5, 1e-4);
        EXPECT_GE(hit.triangleIndex, 0);
    }
}

// Triangles with a corner out of range or not finite are left out of a mesh collider; the rest
// keep the numbers they have in the mesh.
TEST_F(PhysicsQueryTest, GoodTrianglesOfABrokenMeshKeepTheirNumbers) {
    auto* o = GameObject::Create("Partly broken quad");
    auto mesh = Quad();
    mesh->positions.push_back(Vector3(kNaN));
    mesh->uvs.push_back({0, 0});
    // Vertex 4 is the NaN corner just added, and 9 is past the five vertices there are, so
    // triangles 0 and 1 drop out. The two good ones follow as 2 and 3 and must be reported under
    // those numbers, not as 0 and 1.
    mesh->indices = {0, 4, 1, 0, 1, 9, 0, 1, 2, 0, 2, 3};
    o->AddComponent<MeshCollider>()->sharedMesh = mesh;
    struct Case {
        float x, y;
        int triangle;
    };
    for (const Case& c : {Case{-0.5f, 0.5f, 2}, Case{0.5f, -0.5f, 3}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, c.y, -5), kForward, hit)) << c.x << "," << c.y;
        EXPECT_EQ(hit.triangleIndex, c.triangle) << c.x << "," << c.y;
        // Texture coordinates must also come from the right triangle: at x = -0.5 u is 0.25, as on
        // the whole quad.
        EXPECT_NEAR(hit.textureCoord.x, (c.x + 1) / 2, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(hit.textureCoord.y, (c.y + 1) / 2, 1e-4) << c.x << "," << c.y;
    }
}

// A mesh collider's triangle tree waits for the first query or body that reaches the mesh; every
// way of reaching it must build the tree first, or the query finds nothing (or crashes).
TEST_F(PhysicsQueryTest, AMeshTreeIsBuiltByTheFirstQueryOrBodyThatReachesIt) {
    struct Case {
        const char* name;
        std::function<bool(Vector3 quad)> reach;  // true when the quad was found where it is
    };
    // Three units before the quad and off its centre, so that u is (0.5 + 1) / 2 = 0.75 and not
    // the 0.5 of the middle.
    const Vector3 front(0.5f, 0.5f, -3);
    const Case cases[] = {
        {"raycast",
         [&](Vector3 at) {
             RaycastHit hit;
             return Physics::Raycast(at + front, kForward, hit) &&
                    std::abs(hit.textureCoord.x - 0.75f) < 1e-3f;
         }},
        {"raycast all", [&](Vector3 at) { return Physics::RaycastAll(at + front, kForward).size() == 1; }},
        {"sphere cast",
         [&](Vector3 at) { return Physics::SphereCastAll(at + front, 0.2f, kForward).size() == 1; }},
        {"overlap",
         [](Vector3 at) { return Physics::OverlapSphere(at + Vector3(0, 0, -0.1f), 0.2f).size() == 1; }},
        {"falling body",
         [this](Vector3 at) {
             // Gravity points along +z for a while, so the box falls onto the face the quad shows.
             // The box is 0.2 wide, so at rest its centre is 0.1 before the quad, at z = -0.1.
             Physics::SetGravity(Vector3(0, 0, 9.81f));
             GameObject* box = Box("falling", at + Vector3(0, 0, -1), Vector3(0.2f));
             box->AddComponent<Rigidbody>();
             h.StepSeconds(2);
             Physics::SetGravity(Vector3(0, -9.81f, 0));
             return std::abs(box->transform().position().z + 0.1f) < 0.05f;  // resting on the quad
         }},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Quads of earlier rows stay in the world. Ten units between them keep a query for one row
        // from reaching another's quad.
        const Vector3 at(x += 10, 0, 0);
        auto* quad = GameObject::Create("quad");
        quad->transform().SetPosition(at);
        // A new mesh for each row, so that its tree has not been built by an earlier one.
        auto mesh = Quad();
        quad->AddComponent<MeshCollider>()->sharedMesh = mesh;
        // The step and the sync bring the collider into the physics world without any query
        // touching it. The tree must still be missing after both, or the check below would not
        // show what built it.
        h.Step();
        Physics::SyncTransforms();
        // Asking for the shape by mesh and scale has to give the one the collider uses; otherwise
        // the tree would not appear here after the query.
        auto tree = std::static_pointer_cast<btBvhTriangleMeshShape>(
            detail::MeshShapes::For(mesh, Vector3(1))->Triangles());
        EXPECT_EQ(tree->getOptimizedBvh(), nullptr) << c.name << ": built before anything reached it";
        EXPECT_TRUE(c.reach(at)) << c.name;
        EXPECT_NE(tree->getOptimizedBvh(), nullptr) << c.name;
    }
}

// A grid of n x n squares over x and y from -1 to 1, facing -z: enough triangles that its tree
// takes a while to build.
std::shared_ptr<Mesh> Grid(int n) {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Runs row by row with n + 1 vertices in each, from -1 at index 0 to 1 at index n. The
            // uvs run from 0 to 1 over the same range.
            mesh->positions.push_back({-1 + 2.0f * float(i) / float(n), -1 + 2.0f * float(j) / float(n), 0});
            mesh->uvs.push_back({float(i) / float(n), float(j) / float(n)});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Here a is the lower left corner of the square and b the vertex one row above it.
            // Both triangles have the same winding as those of Quad, so the grid faces -z too. For
            // n = 120 this gives 28800 triangles.
            uint32_t a = uint32_t(j * (n + 1) + i), b = a + uint32_t(n + 1);
            mesh->indices.insert(mesh->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

// A tree started in the background for rays to come is the one the collider then uses: rays cast
// at once, while it may still be building, find what they find on a collider left to build its
// own; and a collider gone before its tree is done leaves nothing behind to crash.
TEST_F(PhysicsQueryTest, ATreeBuiltInTheBackgroundAnswersAsTheFirstQueryWould) {
    // Each collider gets its own layer, so that the grids can lie in the same place and a ray
    // still picks one of them by mask.
    auto make = [](int layer, const std::shared_ptr<Mesh>& mesh) {
        auto* o = GameObject::Create("grid");
        o->SetLayer(layer);
        o->AddComponent<MeshCollider>()->sharedMesh = mesh;
        return o->GetComponent<MeshCollider>();
    };
    // Three separate meshes with equal contents. With one shared mesh the plain collider could be
    // answered from the prepared tree, and the comparison would prove nothing.
    auto preparedMesh = Grid(120), plainMesh = Grid(120), gone = Grid(120);
    MeshCollider* prepared = make(8, preparedMesh);
    MeshCollider* plain = make(9, plainMesh);
    MeshCollider* leaving = make(10, gone);
    prepared->PrepareForRays();
    leaving->PrepareForRays();
    // The collider is destroyed and the test's own pointer to its mesh dropped while the tree may
    // still be building. The step then carries out the destruction.
    GameObject::Destroy(leaving->gameObject());
    gone.reset();
    h.Step();
    for (int k = 0; k < 25; ++k) {
        // Walks diagonally across the grid, from (-0.9, 0.8) to about (0.78, -0.64), so every ray
        // stays inside the square of -1 to 1.
        const Vector3 from(-0.9f + 0.07f * float(k), 0.8f - 0.06f * float(k), -3);
        RaycastHit a, b;
        ASSERT_TRUE(Physics::Raycast(from, kForward, a, 10, 1 << 8)) << k;
        ASSERT_TRUE(Physics::Raycast(from, kForward, b, 10, 1 << 9)) << k;
        EXPECT_EQ(a.collider, prepared) << k;
        EXPECT_EQ(b.collider, plain) << k;
        // Compared exactly, without tolerance: the tree changes how a triangle is looked for, not
        // which one is found or how the hit is worked out.
        EXPECT_EQ(a.triangleIndex, b.triangleIndex) << k;
        EXPECT_EQ(a.textureCoord, b.textureCoord) << k;
        EXPECT_EQ(a.point, b.point) << k;
    }
    auto tree = std::static_pointer_cast<btBvhTriangleMeshShape>(
        detail::MeshShapes::For(preparedMesh, Vector3(1))->Triangles());
    EXPECT_NE(tree->getOptimizedBvh(), nullptr);
}

TEST_F(PhysicsQueryTest, MeshCollidersAreOneSidedForRays) {
    auto* o = GameObject::Create("Quad");
    o->transform().SetPosition({0, 0, 5});
    o->AddComponent<MeshCollider>()->sharedMesh = Quad();
    // The quad faces -z, so a ray along +z meets its front. The second ray comes from beyond it
    // and meets only the back.
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), -kForward)) << "the back of the quad";
}

TEST_F(PhysicsQueryTest, MeshColliderTakesTheMeshOfItsMeshFilterAndFollowsItsEdits) {
    auto* o = GameObject::Create("Part");
    o->transform().SetPosition({0, 0, 5});
    auto mesh = Quad();
    o->AddComponent<MeshFilter>()->mesh = mesh;
    auto* collider = o->AddComponent<MeshCollider>();
    // The collider was given no mesh here; it took the one of the MeshFilter, which is why the
    // filter has to be added first.
    EXPECT_EQ(collider->sharedMesh, mesh);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    // Edits the vertices in place, so the pointer in the collider stays the same and MarkChanged
    // is what tells of the edit. The quad moves from z = 5 to 7, and the next ray must see it
    // without a step.
    for (auto& p : mesh->positions) p.z += 2;
    mesh->MarkChanged();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_NEAR(hit.distance, 7, 1e-4);
}

TEST_F(PhysicsQueryTest, AnEmptyHitRecordIsAllZero) {
    RaycastHit hit;
    // Dirties the record first, so that the checks show a miss clearing it, not just a fresh
    // record being empty.
    hit.distance = 3;
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_EQ(hit.point, Vector3(0));
    EXPECT_EQ(hit.normal, Vector3(0));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.textureCoord, Vector2(0));
}

TEST_F(PhysicsQueryTest, BadInputFindsNothing) {
    // Lies in the path of a plain ray along +z, so an empty result below comes from the bad value
    // and not from an empty world.
    Box("Box", {0, 0, 3});
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float distance;
    };
    // Each row spoils one input and leaves the others usable. NaN needs care because every ordered
    // comparison with it is false, so a test such as distance <= 0 lets it through.
    const Case cases[] = {
        {"zero direction", Vector3(0), Vector3(0), 10},
        {"NaN origin", Vector3(kNaN, 0, 0), kForward, 10},
        {"NaN direction", Vector3(0), Vector3(0, kNaN, 1), 10},
        {"infinite origin", Vector3(0, 0, -std::numeric_limits<float>::infinity()), kForward, 10},
        {"zero distance", Vector3(0), kForward, 0},
        {"negative distance", Vector3(0), kForward, -5},
        {"NaN distance", Vector3(0), kForward, kNaN},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, c.distance)) << c.what;
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.direction, c.distance).empty()) << c.what;
        EXPECT_TRUE(Physics::SphereCastAll(c.origin, 0.3f, c.direction, c.distance).empty()) << c.what;
    }
    EXPECT_TRUE(Physics::SphereCastAll(Vector3(0), kNaN, kForward).empty());
    EXPECT_TRUE(Physics::SphereCastAll(Vector3(0), -1, kForward).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(kNaN), 1).empty());
    // Both ends are the same point, so the line has no length and no direction.
    EXPECT_FALSE(Physics::Linecast(Vector3(1), Vector3(1)));
}

TEST_F(PhysicsQueryTest, BadObjectsAreNeverHitAndNeverCrash) {
    // The bad objects with a position stand one behind another along +z within the ray's 10 units,
    // so one query passes the places of all of them.
    auto* nanPose = Box("NaN pose", {0, 0, 3});
    nanPose->transform().SetPosition(Vector3(kNaN));
    auto* zeroScale = Box("Zero scale", {0, 0, 4});
    zeroScale->transform().SetLocalScale(Vector3(0));
    auto* empty = GameObject::Create("Empty mesh");
    empty->transform().SetPosition({0, 0, 5});
    // A mesh with no vertices at all; further down another collider is left with no mesh set.
    empty->AddComponent<MeshCollider>()->sharedMesh = std::make_shared<Mesh>();
    auto* broken = GameObject::Create("Broken mesh");
    broken->transform().SetPosition({0, 0, 6});
    auto mesh = Quad();
    mesh->indices = {0, 1, 9, 0, 2};  // out of range and a dangling pair
    broken->AddComponent<MeshCollider>()->sharedMesh = mesh;
    auto* none = GameObject::Create("No mesh");
    none->AddComponent<MeshCollider>();

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0.2f, 0), kForward, hit, 10));
    EXPECT_TRUE(Physics::SphereCastAll(Vector3(0, 0.2f, 0), 0.1f, kForward, 10).empty());
    h.Step(3);  // and the simulation copes too

    // The bad pose must not remove the box for good: once its position is finite again, the next
    // query finds it with no step in between.
    nanPose->transform().SetPosition({0, 0, 3});
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0.2f, 0), kForward, hit, 10))
        << "a pose that becomes finite counts again";
    EXPECT_EQ(hit.gameObject(), nanPose);
}

TEST_F(PhysicsQueryTest, AColliderAddedAtRunTimeIsHitByTheNextQuery) {
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    auto* o = GameObject::Create("Late");
    o->transform().SetPosition({0, 0, 4});
    auto* sphere = o->AddComponent<SphereCollider>();
    RaycastHit hit;
    // No step has run since the collider was added. Its near side is at 4 - 0.5 = 3.5, and at 4 -
    // 1 = 3 once the radius is changed.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3);
    sphere->radius = 1;  // settings changed at run time count at once as well
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3);
}

TEST_F(PhysicsQueryTest, QueriesSeeObjectsWhereTheyAreNow) {
    auto* parent = GameObject::Create("Stand");
    auto* child = Box("Part", {0, 0, 0});
    child->transform().SetParent(&parent->transform());
    child->transform().SetLocalPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    // Nothing on the child is touched. Its collider has to follow because its place in the world
    // depends on the parent.
    parent->transform().SetPosition({0, 3, 0});  // only the parent moves
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 3, 0), kForward));
    auto* other = GameObject::Create("Other");
    other->transform().SetPosition({0, -3, 0});
    // With false the child keeps its local position, here {0, 0, 5}, so it jumps to {0, -3, 5}
    // under the new parent.
    child->transform().SetParent(&other->transform(), false);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, -3, 0), kForward));
}

// Objects moving for many fixed steps with no query in between, then gone, switched off and on,
// or given a new shape before the next query.
TEST_F(PhysicsQueryTest, QueriesAfterManyStepsSeeTheLatestOfEveryChange) {
    auto* stand = GameObject::Create("Stand");
    auto* part = Box("Part", {0, 0, 0});
    part->transform().SetParent(&stand->transform(), false);
    auto* gone = Box("Gone", {0, 0, 0});
    gone->transform().SetParent(&stand->transform(), false);
    gone->transform().SetLocalPosition({0, 0, 10});
    // This query puts both boxes on record where they are now, so a stale answer would be found
    // there later.
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, kForward));
    // Thirty steps of 0.1 bring the stand to y = 3. No query runs in the loop, so the moves pile
    // up until the next one.
    for (int step = 1; step <= 30; ++step) {
        stand->transform().SetPosition({0, 0.1f * float(step), 0});
        h.Step();
    }
    GameObject::Destroy(gone);
    h.Step();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, kForward)) << "not where it was";
    ASSERT_TRUE(Physics::Raycast({0, 3, -5}, kForward, hit));
    EXPECT_EQ(hit.collider, part->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // Starts at z = 20 and reaches back to 8. That covers z = 10, where the destroyed box would
    // be, but not the part at z = 0, which would otherwise be hit.
    EXPECT_FALSE(Physics::Raycast({0, 3, 20}, -kForward, 12)) << "the destroyed box is not hit";

    auto* collider = part->GetComponent<BoxCollider>();
    stand->transform().SetPosition({0, 6, 0});
    h.Step();
    collider->SetEnabled(false);
    h.Step();
    EXPECT_FALSE(Physics::Raycast({0, 6, -5}, kForward));
    // The stand moves while the collider is off, and the size changes as it is switched back on.
    // The next query must combine both: the box is at y = 7, and its face lies 1.5 before the
    // centre, so the distance is 5 - 1.5 = 3.5.
    stand->transform().SetPosition({0, 7, 0});
    h.Step();
    collider->SetEnabled(true);
    collider->size = Vector3(3);
    h.Step();
    ASSERT_TRUE(Physics::Raycast({0, 7, -5}, kForward, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3);
}

// Many stands side by side, every other one rising step by step: each part is found where its own
// stand put it, whatever its neighbours did.
TEST_F(PhysicsQueryTest, PartsOfManyStandsFollowTheirOwnStand) {
    std::vector<GameObject*> stands;
    for (int i = 0; i < 80; ++i) {
        stands.push_back(GameObject::Create("Stand"));
        // Stands are 2 apart and the parts 1 wide, so a ray straight down over one stand cannot
        // touch its neighbour's part.
        stands.back()->transform().SetPosition({2.0f * float(i), 0, 0});
        Box("Part", {0, 0, 0}, Vector3(1))->transform().SetParent(&stands.back()->transform(), false);
    }
    for (int step = 1; step <= 3; ++step) {
        // Only the odd stands move. A part that took its neighbour's movement would show at the
        // wrong height.
        for (int i = 1; i < 80; i += 2) stands[i]->transform().SetPosition({2.0f * float(i), float(step), 0});
        h.Step();
        for (int i = 0; i < 80; ++i) {
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({2.0f * float(i), 10, 0}, -kUp, hit)) << "stand " << i;
            // The ray lands on the top face, half a unit above the centre: 0.5 for even stands and
            // step + 0.5 for odd ones, so 2.5 at step 2.
            EXPECT_NEAR(hit.point.y, (i % 2 ? float(step) : 0) + 0.5f, 1e-3)
                << "stand " << i << " step " << step;
        }
    }
}

TEST_F(PhysicsQueryTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    auto* o = Box("Box", {0, 0, 3});
    auto* collider = o->GetComponent<BoxCollider>();
    auto* parent = GameObject::Create("Parent");
    o->transform().SetParent(&parent->transform());

    parent->SetActive(false);
    // Switching the parent or the collider counts for the very next query. Destroying, further
    // down, needs a step first, because it is put off to the end of the frame.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    collider->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    GameObject::Destroy(o);
    h.Step();
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
}

TEST_F(PhysicsQueryTest, TriggersAreHitUnlessAskedNotTo) {
    auto* o = Box("Trigger", {0, 0, 3});
    o->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    // The argument for a single query decides over the general setting, both ways: Ignore skips
    // the trigger here while triggers are hit by default, and Collide below finds it after the
    // default is switched off.
    EXPECT_FALSE(
        Physics::Raycast(Vector3(0), kForward, 10, LayerMask::kAllLayers, QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    EXPECT_TRUE(
        Physics::Raycast(Vector3(0), kForward, 10, LayerMask::kAllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsQueryTest, HitTransformIsTheBodyTheColliderBelongsTo) {
    auto* car = GameObject::Create("Car");
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    auto* door = Box("Door", {0, 0, 4});
    door->transform().SetParent(&car->transform());
    RaycastHit hit;
    // The hit names two objects: collider is the door's own, while rigidbody and transform belong
    // to the car above it. Without a body, as in the first test, transform is that of the
    // collider's object.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), kForward, hit));
    EXPECT_EQ(hit.collider->gameObject(), door);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, &car->transform());
    EXPECT_EQ(door->GetComponent<BoxCollider>()->attachedRigidbody(), body);
}

TEST_F(PhysicsQueryTest, PrimitiveShapesReportTheirSurfaces) {
    auto* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({0, 0, 10});
    auto* c = capsule->AddComponent<CapsuleCollider>();
    c->radius = 0.5f;
    c->height = 3;
    c->direction = 0;  // along x: 3 long, so a ray at x = 1.2 still meets it
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1.2f, 0, 0), kForward, hit));
    // The straight part reaches 1 to each side, so x = 1.2 is 0.2 into the round end, where the
    // surface is sqrt(0.25 - 0.04) = 0.458 before the axis.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(0.5f * 0.5f - 0.2f * 0.2f), 1e-3);  // on the end cap
    // Half the length is 1.5, so x = 1.6 passes the end.
    EXPECT_FALSE(Physics::Raycast(Vector3(1.6f, 0, 0), kForward));

    auto* sphere = GameObject::Create("Sphere");
    sphere->transform().SetPosition({0, 5, 0});
    sphere->transform().SetLocalScale({1, 3, 1});  // the largest axis scales the radius
    // The centre offset is scaled along its own axis, 1 x 3, which puts the centre at y = 5 + 3 =
    // 8. The radius becomes 0.5 x 3 = 1.5, so the ray going up meets the surface at 6.5.
    sphere->AddComponent<SphereCollider>()->center = {0, 1, 0};
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), kUp, hit));
    EXPECT_NEAR(hit.distance, 8 - 1.5f, 1e-3);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3);
}

TEST_F(PhysicsQueryTest, OverlapSphereAndLinecast) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {3, 0, 0});
    Box("Far", {30, 0, 0});
    // The faces that look at each other are at x = 0.5 and 2.5, both 1 away from the middle at
    // 1.5. A radius of 1.1 reaches both and 0.9 reaches neither.
    auto found = Physics::OverlapSphere({1.5f, 0, 0}, 1.1f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject(), a);
    EXPECT_EQ(found[1]->gameObject(), b);
    EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f).empty());

    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({-5, 0, 0}, {5, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject(), a);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // Ends 0.1 before the face at x = -0.5: the line stops at its end point and is not drawn on as
    // a ray.
    EXPECT_FALSE(Physics::Linecast({-5, 0, 0}, {-0.6f, 0, 0}));
}

TEST_F(PhysicsQueryTest, ColliderBoundsFollowTheObject) {
    auto* o = Box("Box", {1, 2, 3}, {2, 4, 6});
    auto* c = o->GetComponent<BoxCollider>();
    Bounds b = c->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4);
    // Extents are half sizes: a size of 4 gives 2, and the far end in z is 3 + 3 = 6.
    EXPECT_NEAR(b.extents.y, 2, 1e-4);
    EXPECT_NEAR(b.max().z, 6, 1e-4);
    o->transform().SetRotation(Quat::Euler(0, 90, 0));
    // A quarter turn about y swaps the x and z sizes, so the half size along x is now 3.
    EXPECT_NEAR(c->bounds().extents.x, 3, 1e-4);
    c->SetEnabled(false);
    // A disabled collider has empty bounds, not its last ones.
    EXPECT_EQ(c->bounds().extents, Vector3(0));
}

// A long box under a turned, scaled parent and turned itself: its bounds are those of its corners
// where the transform's matrix puts them.
TEST_F(PhysicsQueryTest, ColliderBoundsFollowTurnedAndScaledParents) {
    auto* stand = GameObject::Create("Stand");
    stand->transform().SetPosition({1, 2, 3});
    stand->transform().SetRotation(Quat::Euler(0, 30, 0));
    stand->transform().SetLocalScale(Vector3(2));
    auto* part = Box("Part", {0, 0, 0}, {1, 2, 4});
    part->transform().SetParent(&stand->transform(), false);
    part->transform().SetLocalPosition({1, 0, 0});
    part->transform().SetLocalRotation(Quat::Euler(50, 0, 20));
    part->transform().SetLocalScale({1, 1.5f, 1});
    // The second round repeats the check after the parent alone has turned, so bounds kept from
    // the first round would fail.
    for (int step = 0; step < 2; ++step) {
        // Start far outside any corner, the wrong way round, so that the first corner replaces
        // both.
        Vector3 lo(1e9f), hi(-1e9f);
        const Matrix4 toWorld = part->transform().localToWorldMatrix();
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick the sign on each axis, which gives all eight corners of a 1
            // x 2 x 4 box. For i = 5 it is (0.5, -1, 2).
            Vector3 corner = Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 1 : -1, (i & 4) ? 2 : -2);
            // The fourth component of 1 makes the matrix apply its translation as well as the turn
            // and scale.
            Vector3 world = Vector3(toWorld * Vector4(corner, 1));
            lo = glm::min(lo, world);
            hi = glm::max(hi, world);
        }
        Bounds b = part->GetComponent<BoxCollider>()->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min()[axis], lo[axis], 1e-4) << "step " << step << " axis " << axis;
            EXPECT_NEAR(b.max()[axis], hi[axis], 1e-4) << "step " << step << " axis " << axis;
        }
        stand->transform().SetRotation(Quat::Euler(10, -70, 5));  // and again once it turned
        h.Step();
    }
}

TEST_F(PhysicsQueryTest, SceneChangeEmptiesTheWorldButSurvivorsKeepTheirColliders) {
    SceneManager::Register("Yard", [] { Box("Scenery", {0, 0, 3}); });
    SceneManager::Register("Empty", [] {});
    h.Load("Yard");
    // Five units up, clear of the ray that looks for the scenery, so each of the two rays can meet
    // only its own box.
    auto* keeper = Box("Keeper", {0, 5, 3});
    GameObject::DontDestroyOnLoad(keeper);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), kForward));
    h.Load("Empty");
    EXPECT_FALSE(Physics::Raycast(Vector3(0), kForward));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 0), kForward));
}

struct ScreenCase {
    const char* what;
    Vector3 cameraPosition;
    // In degrees, as Quat::Euler takes them. With {0, 90, 0} the camera looks along +x and its
    // right side is towards -z, which is why the off-centre case waits at a negative z.
    Vector3 cameraEuler;
    // In pixels from the bottom left corner with y going up, on a screen of 1080 x 1920.
    Vector2 screenPoint;
    Vector3 target;  // where a small sphere waits for the ray
};

// GoogleTest finds this function through the parameter's namespace and prints the case by its
// text; without it the report would show the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.what;
}

// "turned and off centre" -> "TurnedAndOffCentre"
std::string CaseName(const char* what) {
    // Test names in GoogleTest may not hold spaces or signs, so such characters are dropped and
    // the next letter or digit starts a new word. A sign vanishes without trace: "camera turned to
    // +x" becomes "CameraTurnedToX", so two texts that differ only in signs would clash.
    std::string name;
    bool upper = true;
    for (const char* p = what; *p; ++p) {
        // The cast matters because isalnum and toupper are undefined for negative values, which a
        // plain char may hold.
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
    }
    return name;
}

class ScreenRayTest : public PhysicsQueryTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRayTest, ScreenPointRaysMeetWhatTheCameraShowsThere) {
    const ScreenCase& c = GetParam();
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(c.cameraPosition);
    cam->transform().SetRotation(Quat::Euler(c.cameraEuler));
    auto* camera = cam->AddComponent<Camera>();
    // The vertical angle. At depth 10 half the height is 10 x tan(30 deg) = 5.7735 and half the
    // width 3.2476, the numbers the targets below are made from.
    camera->fieldOfView = 60;
    auto* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(c.target);
    // Small, so that the aim has to be exact: at depth 10 a pixel covers about 0.006 units, and a
    // ray from a point some ten pixels off the ball would miss it.
    ball->AddComponent<SphereCollider>()->radius = 0.05f;

    RaycastHit hit;
    Ray ray = Camera::main()->ScreenPointToRay(Vector3(c.screenPoint, 0));
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << c.what;
    EXPECT_EQ(hit.gameObject(), ball) << c.what;
    // The same screen point by way of viewport coordinates, which must lead to the same ball as
    // the direct route.
    Vector3 viewport = Camera::main()->ScreenToViewportPoint(Vector3(c.screenPoint, 0));
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ViewportPointToRay(viewport), hit)) << c.what;
    EXPECT_EQ(hit.gameObject(), ball) << c.what;
    // 200 pixels higher on the screen the ray passes above the small ball.
    EXPECT_FALSE(
        Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(c.screenPoint + Vector2(0, 200), 0)), hit))
        << c.what;
}

// tan(30 deg) = 0.57735; the portrait aspect 1080/1920 narrows the horizontal half-width to 0.32476.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ScreenRayTest,
    ::testing::Values(
        ScreenCase{"centre", {0, 1, -10}, {0, 0, 0}, {540, 960}, {0, 1, 0}},
        ScreenCase{"top edge",
                   {0, 0, 0},
                   {0, 0, 0},
                   {540, 1919.99f - 200},
                   {0, 0.57735f * 10 * (759.99f / 960), 10}},
        ScreenCase{"right edge", {0, 0, 0}, {0, 0, 0}, {1080, 960}, {0.32476f * 10, 0, 10}},
        ScreenCase{"bottom left corner", {0, 0, 0}, {0, 0, 0}, {0, 0}, {-3.2476f, -5.7735f, 10}},
        ScreenCase{"camera turned to +x", {5, 2, 0}, {0, 90, 0}, {540, 960}, {12, 2, 0}},
        ScreenCase{"camera looking down", {0, 10, 0}, {90, 0, 0}, {540, 960}, {0, 0, 0}},
        ScreenCase{"turned and off centre", {0, 0, 0}, {0, 90, 0}, {1080, 960}, {10, 0, -3.2476f}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return CaseName(info.param.what); });

}  // namespace
