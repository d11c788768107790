/*
 * Builds small boxes as raw triangle lists, spoils or moves them, and checks what kind of surface
 * MeshWinding reports. Each case starts from a fresh Box, so no change carries over into the next.
 * The first test goes through Of, where a hole, a doubled face or a face turned against its
 * neighbours makes the answer Open. The second goes through Facing, which still tells the turning
 * of a box with a hole and answers Open just for flat faces that enclose nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/detail/MeshWinding.h"

namespace engine::detail {
namespace {

// A unit box with a vertex of its own for every face corner, as meshes split along seams.
struct Box {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
    Box() {
        const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const Vector3& n : normals) {
            // The helper axis must not be parallel to n, or the cross product below would be zero
            // and the face would collapse to a line.
            Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            Vector3 v = glm::cross(n, u);
            uint32_t b = uint32_t(positions.size());
            for (Vector2 c : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
                positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            // The first triangle's edges from corner b are v and u + v, and v x (u + v) = -n.
            // Cross products therefore point into the box, which is why the untouched box counts
            // as CrossInward.
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
    }
};

TEST(MeshWindingTest, OnlyASurfaceClosedAroundAVolumeIsClosed) {
    using Kind = MeshWinding::Kind;
    struct Case {
        const char* name;
        void (*change)(Box&);
        Kind expected;
    };
    const Case cases[] = {
        {"box", [](Box&) {}, Kind::CrossInward},
        {"box turned inside out",
         [](Box& b) {
             for (size_t t = 0; t < b.indices.size(); t += 3) std::swap(b.indices[t + 1], b.indices[t + 2]);
         },
         Kind::CrossOutward},
        {"one face missing", [](Box& b) { b.indices.resize(b.indices.size() - 6); }, Kind::Open},
        {"one face turned the other way",
         [](Box& b) {
             // Reverses both triangles of the first face, so its outer edges run the same way as
             // in the neighbouring faces instead of opposite to them.
             std::swap(b.indices[1], b.indices[2]);
             std::swap(b.indices[4], b.indices[5]);
         },
         Kind::Open},
        {"a face twice",
         [](Box& b) { b.indices.insert(b.indices.end(), b.indices.begin(), b.indices.begin() + 6); },
         Kind::Open},
        {"one corner moved apart", [](Box& b) { b.positions[0] += Vector3(0.01f, 0, 0); }, Kind::Open},
        // A seam's copies computed by different sums: the corners sit on a whole number of the
        // welding grid's cells, so a nudge either way crosses into the neighbouring cell.
        {"one copy of a corner off in its last bits, outward",
         [](Box& b) { b.positions[0] += Vector3(2e-7f); }, Kind::CrossInward},
        {"one copy of a corner off in its last bits, inward",
         [](Box& b) { b.positions[0] -= Vector3(2e-7f); }, Kind::CrossInward},
    };
    for (const Case& c : cases) {
        Box box;
        c.change(box);
        EXPECT_EQ(MeshWinding::Of(box.positions, box.indices), c.expected) << c.name;
    }
}

// A surface known to hide its inside may be open; the way it turns must not depend on where it lies.
TEST(MeshWindingTest, ASurfaceThatHidesItsInsideTurnsAsItsVolumeSays) {
    using Kind = MeshWinding::Kind;
    auto insideOut = [](Box& b) {
        for (size_t t = 0; t < b.indices.size(); t += 3) std::swap(b.indices[t + 1], b.indices[t + 2]);
    };
    // Each face adds six indices, so 12 to 17 are the third face, the one with normal +y.
    auto openTop = [](Box& b) { b.indices.erase(b.indices.begin() + 12, b.indices.begin() + 18); };
    // A closed surface has the same signed volume measured from any point; an open one does not,
    // so the shift checks that the answer holds away from the origin.
    auto farAway = [](Box& b) {
        for (Vector3& p : b.positions) p += Vector3(40, -25, 90);
    };
    struct Case {
        const char* name;
        std::vector<void (*)(Box&)> changes;
        Kind expected;
    };
    const Case cases[] = {
        {"box", {}, Kind::CrossInward},
        {"box turned inside out", {insideOut}, Kind::CrossOutward},
        {"open box", {openTop}, Kind::CrossInward},
        {"open box turned inside out", {openTop, insideOut}, Kind::CrossOutward},
        {"open box far from the origin", {openTop, farAway}, Kind::CrossInward},
        {"open box turned inside out far from the origin", {openTop, insideOut, farAway}, Kind::CrossOutward},
        {"one face alone", {[](Box& b) { b.indices.resize(6); }}, Kind::Open},
        {"a face and the same face turned round",
         {[](Box& b) {
             // The second pair of triangles is the first pair reversed, so their volumes cancel to
             // zero and no direction is left to report.
             b.indices.resize(6);
             b.indices.insert(b.indices.end(), {0, 2, 1, 0, 3, 2});
         }},
         Kind::Open},
    };
    for (const Case& c : cases) {
        Box box;
        for (auto change : c.changes) change(box);
        EXPECT_EQ(MeshWinding::Facing(box.positions, box.indices), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace engine::detail
