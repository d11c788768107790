/*
 * Samples a cubic curve into a caller's list, building each point by repeated interpolation.
 */
#include "mechanics/BezierCurve.h"

using engine::Vector3;

namespace {

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void BezierCurve::GetBezierCurve(std::vector<Vector3>& points, const Vector3& A, const Vector3& B,
                                 const Vector3& C, const Vector3& D) {
    // The list is emptied before the control points are read, so A to D must not refer to its own
    // elements.
    points.clear();
    // Accumulated in float on purpose: the eleventh sample is D appended below, not t = 1.
    for (float t = 0; t <= 1; t += 0.1f) points.push_back(DeCasteljausAlgorithm(A, B, C, D, t));
    points.push_back(D);
}

Vector3 BezierCurve::DeCasteljausAlgorithm(const Vector3& A, const Vector3& B, const Vector3& C,
                                           const Vector3& D, float t) {
    // On one axis with 0, 0, 1, 1 and t = 0.5: 0, 0.5, 1, then 0.25, 0.75, then 0.5.
    Vector3 ab = Lerp(A, B, t), bc = Lerp(B, C, t), cd = Lerp(C, D, t);
    Vector3 abc = Lerp(ab, bc, t), bcd = Lerp(bc, cd, t);
    return Lerp(abc, bcd, t);
}
