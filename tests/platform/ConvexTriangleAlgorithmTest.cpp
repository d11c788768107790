#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/detail/ConvexTriangleAlgorithm.h"

using engine::detail::ConvexTriangleAlgorithm;

namespace {

// A sheet of triangles 2 x 2 metres round the origin: wavy like a tread where x < 0, flat at
// y = 0 beyond.
std::unique_ptr<btTriangleMesh> Waves() {
    auto mesh = std::make_unique<btTriangleMesh>();
    const int n = 32;
    auto at = [&](int i, int j) {
        float x = -1 + 2.0f * float(i) / n, z = -1 + 2.0f * float(j) / n;
        return btVector3(x, x < 0 ? 0.05f * std::sin(6 * x) * std::cos(5 * z) : 0, z);
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            mesh->addTriangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            mesh->addTriangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    return mesh;
}

// A long curved part, like a bumper: the hull of an arc of points, 1.6 m long.
std::unique_ptr<btConvexHullShape> Bumper() {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i <= 20; ++i) {
        float t = -0.8f + 1.6f * float(i) / 20;
        float bow = 0.15f * (1 - (t / 0.8f) * (t / 0.8f));
        for (float y : {-0.06f, 0.06f})
            for (float d : {0.0f, 0.05f}) hull->addPoint(btVector3(t, y, bow + d), false);
    }
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    return hull;
}

struct Contact {
    btVector3 onA, onB, normal;
    btScalar distance;
    int triangle;
    bool operator==(const Contact& o) const {
        return onA == o.onA && onB == o.onB && normal == o.normal && distance == o.distance &&
               triangle == o.triangle;
    }
};

// The part as a moving body's child shape, over the sheet, in a world of its own.
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    std::unique_ptr<btCollisionAlgorithmCreateFunc> skipFar;
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::unique_ptr<btTriangleMesh> triangles = Waves();
    btBvhTriangleMeshShape sheetShape{triangles.get(), true};
    std::unique_ptr<btConvexHullShape> bumper = Bumper();
    btCompoundShape body;
    btCollisionObject sheet, part;

    Scene(bool skipping, const btTransform& pose) {
        if (skipping) skipFar = ConvexTriangleAlgorithm::Install(dispatcher, config);
        body.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.1f, 0, -0.05f)),
                           bumper.get());
        sheet.setCollisionShape(&sheetShape);
        part.setCollisionShape(&body);
        part.setWorldTransform(pose);
        world.addCollisionObject(&sheet);
        world.addCollisionObject(&part);
    }
    ~Scene() {
        world.removeCollisionObject(&part);
        world.removeCollisionObject(&sheet);
    }

    std::vector<Contact> Contacts() {
        world.performDiscreteCollisionDetection();
        std::vector<Contact> out;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                const btManifoldPoint& p = manifold->getContactPoint(i);
                out.push_back({p.getPositionWorldOnA(), p.getPositionWorldOnB(), p.m_normalWorldOnB,
                               p.getDistance(), p.m_index1});
            }
        }
        return out;
    }
};

struct Pose {
    const char* name;
    btVector3 position;
    btVector3 axis;
    float degrees;
    bool touches;
};

// Skipping must leave every contact exactly as the full test finds it: resting, sunk in, tilted
// across the waves, hovering within the breaking distance, and clear of the sheet.
TEST(ConvexTriangleAlgorithm, LeavesTheContactsOfTheFullTest) {
    const Pose poses[] = {
        {"resting", {0, 0.12f, 0}, {0, 1, 0}, 0, true},
        {"sunk into the waves", {0.2f, 0.02f, 0.1f}, {0, 1, 0}, 30, true},
        {"tilted across the waves", {0, 0.25f, 0}, {0.3f, 0.2f, 1}, 55, true},
        {"standing on end", {-0.3f, 0.7f, 0.2f}, {0, 0, 1}, 88, true},
        // The hull's core 1.5 cm over the flat part: a contact that does not touch yet.
        {"hovering within reach", {0.5f, 0.075f, 0}, {0, 1, 0}, 90, true},
        {"clear above", {0, 0.6f, 0}, {1, 1, 0}, 20, false},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        const btTransform transform(btQuaternion(pose.axis.normalized(), pose.degrees * SIMD_RADS_PER_DEG),
                                    pose.position);
        Scene full(false, transform), skipping(true, transform);
        // Two steps: the second one refreshes the contacts the first one left.
        for (int step = 0; step < 2; ++step) {
            std::vector<Contact> expected = full.Contacts();
            EXPECT_EQ(skipping.Contacts(), expected);
            if (pose.touches) {
                EXPECT_FALSE(expected.empty());
            }
        }
    }
}

}  // namespace
