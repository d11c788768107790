/*
 * Projects every mesh vertex to the screen, boxes the results and has AddRow append evenly spaced
 * points for each row to one list; a part without mesh positions gives an empty list.
 */
#include "content/demo/SweepPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace content {

using engine::Vector2;

std::vector<Vector2> SweepPath::Over(const engine::GameObject& part, const engine::Camera& camera,
                                     const Options& options) {
    std::vector<Vector2> path;
    auto* filter = part.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->positions.empty()) return path;
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& p : filter->mesh->positions) {
        const Vector2 screen(camera.WorldToScreenPoint(part.transform().TransformPoint(p)));
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    lo -= Vector2(options.margin);
    hi += Vector2(options.margin);
    // The extra row lets the last one land on the lower edge: a height of 200 at spacing 60 gives
    // 5 rows, the fifth, 240 down, being held at 200.
    const int rows = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / options.rowSpacing)) + 1);
    const int swept = std::clamp(static_cast<int>(std::lround(rows * options.coverage)), 0, rows);
    for (int row = 0; row < swept; ++row) {
        const float aimY = std::max(hi.y - row * options.rowSpacing, lo.y);
        const bool rightward = row % 2 == 0;
        AddRow(path, aimY - options.fingerOffset, rightward ? lo.x : hi.x, rightward ? hi.x : lo.x,
               options.speed);
    }
    return path;
}

void SweepPath::AddRow(std::vector<Vector2>& path, float y, float from, float to, float speed) {
    // Rounding up keeps each step within speed: 100 pixels at 24 make 5 steps of 20, so 6 points
    // with both ends included.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / speed)));
    for (int i = 0; i <= steps; ++i) path.emplace_back(from + (to - from) * (float(i) / steps), y);
}

}  // namespace content
