/*
 * Turns colliders on the wreck and the restored car into triggers where their owner's box meets
 * the slightly enlarged box of a freed part.
 */
#include "content/levels/FallClear.h"

#include <algorithm>

#include "content/levels/LevelCar.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

using engine::Vector3;

namespace content {
namespace {

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // Boxes overlap only if no axis has a gap, and touching counts. Centres 1.0 apart with
    // half-sizes 0.5 and 0.48 leave 0.02; the added clearance of 0.03 makes that -0.01.
    const Vector3 gap = glm::abs(a.center - b.center) - (a.extents + b.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

}  // namespace

void FallClear::Around(const LevelCar& car, const std::vector<engine::GameObject*>& freed) {
    for (engine::GameObject* part : freed) {
        engine::Bounds loose = LevelCar::ShownBounds(*part);
        loose.extents += Vector3(kClearance);
        for (engine::GameObject* around : {car.wreck(), car.restored()})
            for (engine::Collider* collider : around->GetComponentsInChildren<engine::Collider>(true)) {
                engine::GameObject* owner = collider->gameObject();
                // Parts freed together stay solid, even where they overlap each other.
                if (std::find(freed.begin(), freed.end(), owner) != freed.end()) continue;
                if (Overlap(loose, LevelCar::ShownBounds(*owner))) collider->isTrigger = true;
            }
    }
}

}  // namespace content
