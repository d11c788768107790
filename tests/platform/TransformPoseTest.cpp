/*
 * Checks that the world pose a Transform reports after a change equals one worked out afresh from
 * local values. Every case builds a new three-level chain, reads the leaf's world pose, applies
 * one change somewhere in the chain, and reads the pose again. The recursive helpers supply the
 * expected matrix, position, rotation and scale.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"

using namespace engine;

namespace {

// The world pose worked out from the local values along the chain, as nothing remembered.
Matrix4 ChainMatrix(const Transform& t) {
    // Read from the right, a point is scaled, then turned, then moved. The comparisons are exact,
    // so this order and the grouping of the products count down to the last bit.
    Matrix4 local = glm::translate(Matrix4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                    glm::scale(Matrix4(1), t.localScale());
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}
Vector3 ChainPosition(const Transform& t) {
    // The 1 in the fourth place makes the parent's translation apply to the point.
    return t.parent() ? Vector3(ChainMatrix(*t.parent()) * Vector4(t.localPosition(), 1)) : t.localPosition();
}
Quaternion ChainRotation(const Transform& t) {
    // Normalised once per level below the root; a root's own rotation comes back untouched.
    return t.parent() ? glm::normalize(ChainRotation(*t.parent()) * t.localRotation()) : t.localRotation();
}
Vector3 ChainScale(const Transform& t) {
    // Multiplied axis by axis, ignoring any turn between levels: a root of (2, 1, 0.5) over a
    // middle of 1.5 gives (3, 1.5, 0.75).
    return t.parent() ? ChainScale(*t.parent()) * t.localScale() : t.localScale();
}

// The leaf hangs under mid and mid under root, while other is a second root that cases use as a
// new parent.
struct Chain {
    GameObject *root, *mid, *leaf, *other;
};

struct PoseCase {
    std::string name;
    std::function<void(Chain&)> change;
};

// World poses read before a change anywhere along the chain come out as a fresh walk gives them,
// bit for bit, right after the change.
TEST(TransformPoseTest, WorldPoseFollowsEveryChangeAboveOrOfItself) {
    const PoseCase cases[] = {
        {"root moves",
         [](Chain& c) {
             c.root->transform().SetLocalPosition({1, 2, 3});
         }},
        {"middle turns", [](Chain& c) { c.mid->transform().SetLocalRotation(Quat::Euler(0, 40, 10)); }},
        {"root grows",
         [](Chain& c) {
             c.root->transform().SetLocalScale({2, 1, 0.5f});
         }},
        {"middle rotates in place",
         [](Chain& c) {
             c.mid->transform().Rotate({0, 0, 25});
         }},
        {"root set in world space",
         [](Chain& c) {
             c.root->transform().SetPosition({-4, 0, 1});
         }},
        {"middle moves under another",
         [](Chain& c) { c.mid->transform().SetParent(&c.other->transform(), false); }},
        {"leaf keeps its world place under another",
         [](Chain& c) { c.leaf->transform().SetParent(&c.other->transform(), true); }},
        {"leaf leaves its parent", [](Chain& c) { c.leaf->transform().SetParent(nullptr, false); }},
        {"other moves, then middle joins it",
         [](Chain& c) {
             // The parent-to-be changes while the leaf is not yet below it, so the leaf must pick
             // the change up through the later SetParent.
             c.other->transform().SetLocalPosition({0, 7, 0});
             c.mid->transform().SetParent(&c.other->transform(), false);
         }},
    };
    for (const PoseCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        Harness h;
        Chain c{GameObject::Create("Root"), nullptr, nullptr, GameObject::Create("Other")};
        c.mid = GameObject::Create("Mid", &c.root->transform());
        c.leaf = GameObject::Create("Leaf", &c.mid->transform());
        c.root->transform().SetLocalPosition({0.3f, 0, -2});
        c.root->transform().SetLocalRotation(Quat::Euler(0, 30, 0));
        c.mid->transform().SetLocalPosition({0, 1, 0.5f});
        c.mid->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        c.leaf->transform().SetLocalPosition({0.2f, 0, 0.1f});
        c.other->transform().SetLocalRotation(Quat::Euler(90, 0, 0));
        // These reads must come before the change: they fill in whatever the Transform remembers,
        // so a value left stale by the change fails below.
        const Transform& leaf = c.leaf->transform();
        (void)leaf.position(), (void)leaf.rotation(), (void)leaf.lossyScale();

        pc.change(c);

        EXPECT_EQ(leaf.localToWorldMatrix(), ChainMatrix(leaf));
        EXPECT_EQ(leaf.position(), ChainPosition(leaf));
        EXPECT_EQ(leaf.rotation(), ChainRotation(leaf));
        EXPECT_EQ(leaf.lossyScale(), ChainScale(leaf));
    }
}

}  // namespace
