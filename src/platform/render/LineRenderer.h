#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class Material;

// A camera-facing strip through a list of points, its width and colour blended from start to end.
class LineRenderer : public Component {
  public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor{1}, endColor{1};
    std::shared_ptr<Material> material;  // null: unlit, vertex colours only

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);  // out-of-range indexes are ignored
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    Vector3 WorldPoint(int index) const;

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
