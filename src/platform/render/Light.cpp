/*
 * Picks the scene's light by a linear scan on each call.
 */
#include "platform/render/Light.h"

#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

Vector3 Light::direction() const {
    return transform().forward();
}

Light* Light::Brightest() {
    World* world = World::current();
    if (!world) return nullptr;
    Light* best = nullptr;
    // The strict comparison keeps the first light found when intensities are equal; with no lights
    // the result is null.
    for (Light* l : world->FindObjectsOfType<Light>())
        if (!best || l->intensity > best->intensity) best = l;
    return best;
}

}  // namespace engine
