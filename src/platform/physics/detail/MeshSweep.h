#pragma once

#include "platform/MathTypes.h"

class btCollisionObject;

namespace engine::detail {

// A sphere swept against the triangles of one mesh collider, solved exactly per triangle. Bullet's
// own convex cast iterates per triangle and costs milliseconds against a car body.
class MeshSweep {
  public:
    struct Contact {
        float fraction = 1;  // of the way from `from` to `to`
        Vector3 point{0};
        Vector3 normal{0};
        int triangle = -1;
    };

    // Triangles the sphere already touches at `from` are left out, as in a convex cast, and so are
    // triangles it starts behind: mesh colliders are one-sided.
    static bool Sweep(const btCollisionObject& mesh, const Vector3& from, const Vector3& to, float radius,
                      Contact& out);
    // One triangle in a shared frame; fraction in [0, 1] along from -> to.
    static bool Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& from,
                         const Vector3& to, float radius, Contact& out);
};

}  // namespace engine::detail
