/*
 * Declares a set of static builders that hang props on a caller's transform. The class holds no
 * state: the parent, the position and, where a prop varies, the random source come in with each
 * call. Solid and Roll are the shared pieces, one giving back the object it makes and the other a
 * number, while the named props return nothing, so a caller gets no handle to them.
 */
#pragma once

#include <random>

#include "platform/MathTypes.h"
#include "platform/render/Primitives.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Low-poly props made of primitives for the hub's sceneries. Each builds under `parent` at a
// local position, standing on the ground.
class SceneryProps {
  public:
    using Dice = std::mt19937;

    static engine::GameObject* Solid(engine::PrimitiveType type, const char* name, engine::Transform* parent,
                                     engine::Vector3 at, engine::Vector3 scale, engine::Color color,
                                     engine::Vector3 euler = {0, 0, 0}, float smoothness = 0.2f);
    // The generator comes in by reference, so draws advance the caller's own sequence: one seed
    // repeats the same values only while the calls keep their order.
    static float Roll(Dice& dice, float min, float max);

    static void TyreStack(engine::Transform* parent, engine::Vector3 at, Dice& dice);
    static void ScrapBlock(engine::Transform* parent, engine::Vector3 at, Dice& dice);
    static void Container(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Color color);
    static void Tree(engine::Transform* parent, engine::Vector3 at, float size, engine::Color leaves);
    static void Pine(engine::Transform* parent, engine::Vector3 at, float size, bool snow);
    static void HayBale(engine::Transform* parent, engine::Vector3 at, float yaw);
    static void Barn(engine::Transform* parent, engine::Vector3 at, float yaw);
    static void Cactus(engine::Transform* parent, engine::Vector3 at, float size);
    static void Rock(engine::Transform* parent, engine::Vector3 at, float size, engine::Color color);
    static void Building(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                         engine::Color color);
    static void StreetLamp(engine::Transform* parent, engine::Vector3 at);
    static void Palm(engine::Transform* parent, engine::Vector3 at, float lean);
    static void Umbrella(engine::Transform* parent, engine::Vector3 at, engine::Color color);
    static void Crane(engine::Transform* parent, engine::Vector3 at, float yaw);
    static void FencePanel(engine::Transform* parent, engine::Vector3 at, float length, engine::Color color);
};

}  // namespace content
