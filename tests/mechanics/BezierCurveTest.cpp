/*
 * Checks cubic Bezier curves in two ways: the vector GetBezierCurve fills is compared with points
 * worked out by hand, and DeCasteljausAlgorithm with the polynomial written out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mechanics/BezierCurve.h"
#include "platform/VectorMath.h"

namespace {

using engine::Vector3;

TEST(BezierCurveTest, ElevenPointsFromAToDWithTheMidpointSixth) {
    const Vector3 A{0, 0, 0}, B{0, 1, 0}, C{1, 1, 0}, D{1, 0, 0};
    std::vector<Vector3> points(3, Vector3(9));  // an earlier curve is replaced, not extended
    BezierCurve::GetBezierCurve(points, A, B, C, D);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), A);
    EXPECT_EQ(points.back(), D);
    EXPECT_TRUE(engine::Vec3::Approximately(points[5], Vector3(0.5f, 0.75f, 0)))
        << points[5].x << "," << points[5].y;
    EXPECT_FALSE(engine::Vec3::Approximately(points[9], D)) << "the last sample is the one near 0.9";
    // At t = 0.9, x is 3 * 0.1 * 0.81 + 0.729 = 0.972, since C and D have x = 1.
    EXPECT_NEAR(points[9].x, 0.972f, 1e-3f);
}

TEST(BezierCurveTest, DeCasteljauMatchesTheBernsteinFormOffTheMidpoint) {
    const Vector3 A{0, 0, 0}, B{1, 3, 0}, C{4, -2, 1}, D{5, 1, 2};
    // At 0 and 1 just A or D has weight; at 0.25 and 0.8 all four points contribute.
    for (float t : {0.0f, 0.25f, 0.8f, 1.0f}) {
        float u = 1 - t;
        Vector3 expected = u * u * u * A + 3 * u * u * t * B + 3 * u * t * t * C + t * t * t * D;
        EXPECT_LT(engine::Vec3::Distance(BezierCurve::DeCasteljausAlgorithm(A, B, C, D, t), expected), 1e-5f)
            << t;
    }
}

}  // namespace
