/*
 * Runs a rope between two transforms in a small scene and checks the shape it settles into. Load
 * builds the scene and fills the fixture's pointers, so each test calls it before touching them.
 * The tests then step the harness, move an end or set a floor, and judge the rope by its points:
 * whether they are finite, where the ends are and how low it hangs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/physics/Rope.h"
#include "platform/render/LineRenderer.h"

using namespace engine;

namespace {

class RopeTest : public ::testing::Test {
  protected:
    void Load(Vector3 a, Vector3 b) {
        // The builder takes a and b by value and reaches the fixture through this, which is how
        // the tests get hold of the objects it creates.
        SceneManager::Register("RopeScene", [this, a, b] {
            start = &GameObject::Create("Start")->transform();
            end = &GameObject::Create("End")->transform();
            start->SetPosition(a);
            end->SetPosition(b);
            GameObject* object = GameObject::Create("Rope");
            line = object->AddComponent<LineRenderer>();
            rope = object->AddComponent<Rope>();
            rope->start = start;
            rope->end = end;
        });
        h.Load("RopeScene");
        h.Step();
    }
    // Gives 1e9 for a rope without points. A NaN height loses the comparison in std::min and goes
    // unnoticed, which is why the tests check AllFinite as well.
    float Lowest() const {
        float y = 1e9f;
        for (const Vector3& p : rope->points()) y = std::min(y, p.y);
        return y;
    }
    bool AllFinite() const {
        for (const Vector3& p : rope->points())
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        return true;
    }

    Harness h;
    Transform* start = nullptr;
    Transform* end = nullptr;
    Rope* rope = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(RopeTest, HangsBetweenItsEndsAndDrawsThroughTheLine) {
    Load({0, 1, 0}, {1, 1, 0});
    h.Step(120);
    ASSERT_GE(rope->points().size(), 3u);
    EXPECT_TRUE(AllFinite());
    // Exact equality is meant: the end points are held on their transforms, not drawn near them.
    EXPECT_EQ(rope->points().front(), start->position());
    EXPECT_EQ(rope->points().back(), end->position());
    EXPECT_LT(Lowest(), 0.95f) << "the middle sags";
    EXPECT_GT(Lowest(), 0.5f) << "but keeps its length";
    EXPECT_EQ(line->positions(), rope->points());
}

// A dragged end pulls the rope after it: taut when pulled past its length, slack again after.
TEST_F(RopeTest, FollowsAMovedEndAndStaysWholeWhenPulledTight) {
    Load({0, 1, 0}, {0.5f, 1, 0});
    h.Step(30);
    // The ends are now about 2.06 apart, sqrt(2 * 2 + 0.5 * 0.5), after starting 0.5 apart. The
    // limits below leave 0.1 beyond each end in x, so a rope that overshoots or flies apart fails.
    end->SetPosition({2, 1, 0.5f});
    h.Step(60);
    EXPECT_TRUE(AllFinite());
    EXPECT_EQ(rope->points().back(), end->position());
    for (const Vector3& p : rope->points()) {
        EXPECT_GT(p.x, -0.1f);
        EXPECT_LT(p.x, 2.1f);
        EXPECT_GT(p.y, 0.6f) << "pulled tight, it hangs no lower than it did";
    }
    end->SetPosition({0.3f, 1, 0});
    h.Step(120);
    EXPECT_LT(Lowest(), 0.9f) << "slack again";
}

TEST_F(RopeTest, LiesOnItsFloorInsteadOfSaggingThroughIt) {
    Load({0, 1, 0}, {0.6f, 1, 0});
    // The floor can only be set after Load, which creates the rope. At 0.97 it lies 0.03 below the
    // ends, and the narrow tolerance fails both a rope that sinks through and one that never
    // reaches it.
    rope->hasFloor = true;
    rope->floorHeight = 0.97f;
    h.Step(120);
    EXPECT_TRUE(AllFinite());
    EXPECT_NEAR(Lowest(), 0.97f, 1e-4);
}

}  // namespace
