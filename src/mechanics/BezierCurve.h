#pragma once

#include <vector>

#include "platform/MathTypes.h"

// Cubic Bézier curves sampled by De Casteljau's construction.
class BezierCurve {
  public:
    // Replaces `points` with the curve from A to D: samples from t = 0 in float steps of 0.1 while
    // t stays at most 1, then D itself. The float sum passes 1 just after the sample near 0.9, so
    // the list holds eleven points.
    static void GetBezierCurve(std::vector<engine::Vector3>& points, const engine::Vector3& A,
                               const engine::Vector3& B, const engine::Vector3& C, const engine::Vector3& D);
    // The curve point at t: three rounds of linear interpolation between the control points.
    static engine::Vector3 DeCasteljausAlgorithm(const engine::Vector3& A, const engine::Vector3& B,
                                                 const engine::Vector3& C, const engine::Vector3& D, float t);
};
