#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// The usual primitive meshes, each with texture coordinates fit for painting: every triangle
// owns its own part of the texture. Sizes follow the usual engine defaults: a unit cube, a sphere
// of radius 0.5, cylinder and capsule of radius 0.5 and height 2 along y, a 10 x 10 plane facing
// up and a unit quad facing -z.
class Primitives {
  public:
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere(int longitude = 24, int latitude = 16);
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Capsule(int segments = 24, int rings = 8);
    static std::shared_ptr<Mesh> Plane(int cells = 10);
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Create(PrimitiveType type);

    // An object showing the primitive, with a plain white material and a matching collider.
    static GameObject* CreateObject(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);
};

}  // namespace engine
