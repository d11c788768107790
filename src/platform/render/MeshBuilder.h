#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

class Mesh;

// Builds a mesh out of charts: patches of triangles that each get their own rectangle of the
// texture. Build() packs the rectangles into the unit square, without overlap and at one texel
// density for the whole mesh, so that a painter working in texture space reaches every triangle
// and never two at once.
class MeshBuilder {
  public:
    using Surface = std::function<Vector3(float u, float v)>;
    using Shade = std::function<Color(float u, float v)>;
    // Runs work(0) … work(count - 1), in any order and possibly side by side; returns when all ran.
    using ForEach = std::function<void(size_t count, const std::function<void(size_t)>& work)>;

    // Starts a chart of the given size in world units; vertices that follow take chart
    // coordinates in [0, 1] x [0, 1].
    void BeginChart(Vector2 size);
    uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& chartUv);
    // Front faces wind so that cross(b - a, c - a) points out of them.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // The patch S(u, v) over the unit square as one chart, cols x rows cells. Its front is the side
    // cross(dS/dv, dS/du) points to; `flip` turns it round. Triangles that collapse to nothing (at
    // a pole) are left out. Normals come from the surface, so patches meet smoothly. `shade`, when
    // given, colours each vertex instead of the current colour. With `inRows`, the rows of vertices
    // are worked out through it (surface and shade must then bear being called from several
    // threads at once); the mesh comes out the same.
    void AddSurface(const Surface& surface, int cols, int rows, bool flip = false, const Shade& shade = {},
                    const ForEach& inRows = {});
    // A flat disc facing `normal`, as one chart.
    void AddDisc(const Vector3& center, const Vector3& normal, float radius, int segments);
    // Vertex colour of the vertices that follow (white by default).
    void SetColor(const Color& color) { color_ = color; }

    size_t vertexCount() const { return positions_.size(); }
    std::shared_ptr<Mesh> Build(std::string name) const;

  private:
    struct Chart {
        uint32_t first;
        uint32_t end;
        Vector2 size;
    };
    // Places the charts in a square; returns its side, in world units.
    static float PackCharts(const std::vector<Chart>& charts, std::vector<Vector2>& offsets);

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> chartUvs_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<Chart> charts_;
    Color color_{1};
};

}  // namespace engine
