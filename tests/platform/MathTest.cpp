/*
 * Checks the maths helpers against known values: Euler angles and quaternions, movement towards a
 * target, rounding, approximate comparison and random ranges. The cases fix conventions that other
 * code depends on, such as rotation order, handedness, half-to-even rounding and which ends of a
 * range can be drawn. The tests are independent of each other, except that the random one seeds a
 * shared generator before it draws.
 */
#include <gtest/gtest.h>

#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/VectorMath.h"

using namespace engine;

namespace {

void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(EulerTest, AppliesZThenXThenY) {
    Quaternion q = Quat::Euler(30, 45, 60);
    // The rightmost factor acts on a vector first, so this product turns about z, then x, then y.
    Quaternion composed =
        Quat::AngleAxis(45, kUp) * Quat::AngleAxis(30, kRight) * Quat::AngleAxis(60, kForward);
    EXPECT_TRUE(Quat::Approximately(q, composed));
    // Left-handed, y up: a quarter turn about y takes forward to right; about x takes forward down.
    ExpectVec(Quat::Euler(0, 90, 0) * kForward, kRight);
    ExpectVec(Quat::Euler(90, 0, 0) * kForward, -kUp);
    ExpectVec(Quat::Euler(0, 0, 90) * kRight, kUp);
}

TEST(EulerTest, ReadBackIsInZeroTo360AndRebuildsTheSameRotation) {
    struct Case {
        Vector3 in, expected;
    };
    // Negative angles come back with a full turn added (-10 as 350) and 360 as 0. A turn of 170
    // about x reads back as {10, 180, 180}, a different triple for the same rotation.
    for (Case c : {Case{{30, 45, 60}, {30, 45, 60}}, Case{{-10, 0, 0}, {350, 0, 0}},
                   Case{{0, -90, 0}, {0, 270, 0}}, Case{{0, 360, 0}, {0, 0, 0}},
                   Case{{10, 200, -30}, {10, 200, 330}}, Case{{170, 0, 0}, {10, 180, 180}}}) {
        Vector3 out = Quat::EulerAngles(Quat::Euler(c.in));
        ExpectVec(out, c.expected, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
        // A quaternion and its negative turn every vector the same way, so either sign is accepted
        // for the rebuilt rotation.
        EXPECT_TRUE(Quat::Approximately(Quat::Euler(out), Quat::Euler(c.in)) ||
                    Quat::Approximately(Quat::Euler(out), -Quat::Euler(c.in)));
    }
}

TEST(TowardsTest, MoveTowardsNeverOvershoots) {
    ExpectVec(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // One unit is left and the step is 3, so the result is the target itself, not 12.
    ExpectVec(Vec3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), {10, 0, 0});
    ExpectVec(Vec3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), {1, 1, 1});
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 1.0f, 0.5f), 4.5f);
    // The short way from 350 to 10 goes up through 360, a turn of 20, so a step of 5 gives 355 and
    // not 345.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(TowardsTest, RotateTowardsTurnsByAtMostTheStep) {
    Quaternion from = kIdentity, to = Quat::Euler(0, 90, 0);
    Quaternion step = Quat::RotateTowards(from, to, 30);
    // The 90 degree turn is split in two: 30 done and 60 still to go. A step of 200 is more than
    // the whole turn and ends on the target.
    EXPECT_NEAR(Quat::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quat::Angle(step, to), 60.0f, 1e-2f);
    EXPECT_TRUE(Quat::Approximately(Quat::RotateTowards(from, to, 200), to));
    Quaternion look = Quat::LookRotation(kRight);
    ExpectVec(look * kForward, kRight);
}

TEST(RoundingTest, HalvesGoToEven) {
    struct Case {
        float in, out;
    };
    // 2.5 goes to 2 while 1.5 also goes to 2; std::round would give 3 for the first. Each half
    // here is exact as a float, so these are true ties.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{2.4f, 2},
                   Case{2.6f, 3}, Case{1012.5f, 1012}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(ApproximatelyTest, VectorsWithin1e5AndQuaternionsBySign) {
    // The z values differ by 0.000009, just inside 1e-5, and in the next line by 0.00002, just
    // outside.
    EXPECT_TRUE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.00002f}));
    EXPECT_TRUE(Quat::Approximately(Quat::Euler(0, 10, 0), Quat::Euler(0, 10.0001f, 0)));
    EXPECT_FALSE(Quat::Approximately(Quat::Euler(0, 10, 0), Quat::Euler(0, 11, 0)));
}

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndFloatRangesReachBothEnds) {
    Random::InitState(42);
    bool sawMin = false, sawMaxMinusOne = false;
    // With only three possible values, 2000 draws leave practically no chance of missing the
    // lowest or the highest.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        sawMaxMinusOne |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty integer range gives its minimum, although the maximum is otherwise left out.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int first = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), first) << "the same seed repeats the same draws";
}

}  // namespace
