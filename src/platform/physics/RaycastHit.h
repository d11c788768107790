#pragma once

#include "platform/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a physics query. A default record (nothing hit) is all zero, triangleIndex -1.
struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    // The body's transform when the collider belongs to one, else the collider's own.
    Transform* transform = nullptr;
    // Mesh colliders that are not convex only: the hit triangle and its interpolated texture
    // coordinate; zero / -1 for every other shape.
    Vector2 textureCoord{0};
    Vector3 barycentricCoordinate{0};
    int triangleIndex = -1;

    GameObject* gameObject() const;
};

}  // namespace engine
