/*
 * Keeps the line's points and bounds-checks access to them by index.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/Transform.h"

namespace engine {

// Shrinking drops points from the end, and a negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0);
    return positions_[index];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[index] = position;
}

// A bad index yields the zero vector, which in local space becomes the transform's own position.
Vector3 LineRenderer::WorldPoint(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
