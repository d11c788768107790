/*
 * Runs a prefab's builder inside a batch of the current world, if there is one. An empty prefab
 * logs an error and returns null before any batch begins.
 */
#include "platform/Prefab.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!builder_) {
        Log::Error("Instantiate called on an empty prefab");
        return nullptr;
    }
    World* world = World::current();
    if (world) world->BeginBatch();
    GameObject* object = builder_(parent);
    if (world) world->EndBatch();
    return object;
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation,
                                Transform* parent) const {
    if (!builder_) {
        Log::Error("Instantiate called on an empty prefab");
        return nullptr;
    }
    World* world = World::current();
    if (world) world->BeginBatch();
    GameObject* object = builder_(parent);
    // Placed before the batch ends, so Awake and OnEnable, which wait for that, find the final
    // pose. The builder may return null.
    if (object) object->transform().SetPositionAndRotation(position, rotation);
    if (world) world->EndBatch();
    return object;
}

}  // namespace engine
