/*
 * Picks the first volume, in the order the world's search returns them, that is both enabled and
 * blurring; without a current world there is none.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/World.h"

namespace engine {

const PostProcessVolume* PostProcessVolume::ActiveBlur() {
    World* world = World::current();
    if (!world) return nullptr;
    for (const PostProcessVolume* volume : world->FindObjectsOfType<PostProcessVolume>())
        if (volume->isActiveAndEnabled() && volume->blurs()) return volume;
    return nullptr;
}

}  // namespace engine
