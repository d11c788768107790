/*
 * Pairs each physics wheel with a wheel model of the same WheelType, then copies the collider's
 * world pose to the model every LateUpdate. The pairs hold plain pointers, so Bind must run again
 * when wheels are replaced.
 */
#include "driving/ModifiedCarRideOstra.h"

#include "driving/WheelInfo.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/WheelCollider.h"

void ModifiedCarRideOstra::Start() {
    StartCoroutine(BindNextFrame());
}

// One frame late: the fitted variants are switched on during the first frame.
engine::Routine ModifiedCarRideOstra::BindNextFrame() {
    co_await engine::NextFrame{};
    Bind();
}

void ModifiedCarRideOstra::Bind() {
    wheelColls = gameObject()->GetComponentsInChildren<engine::WheelCollider>();
    wheelInfos = gameObject()->GetComponentsInChildren<WheelInfo>();
    std::vector<WheelInfo*> models;
    // Colliders carry a WheelInfo too; those without a collider on the same object are the models.
    for (WheelInfo* info : wheelInfos)
        if (!info->GetComponent<engine::WheelCollider>()) models.push_back(info);
    // Emptied first, so a repeated Bind leaves no old pairs.
    bindings_.clear();
    for (engine::WheelCollider* collider : wheelColls) {
        const WheelInfo* own = collider->GetComponent<WheelInfo>();
        if (!own) continue;
        for (WheelInfo* model : models)
            if (model->wheelType == own->wheelType) {
                bindings_.push_back({collider, &model->transform()});
                // The first model of that corner wins. A collider with no WheelInfo or no matching
                // model gets no pair and ModelOf returns null for it.
                break;
            }
    }
}

engine::Transform* ModifiedCarRideOstra::ModelOf(const engine::WheelCollider* collider) const {
    for (const Binding& binding : bindings_)
        if (binding.collider == collider) return binding.model;
    return nullptr;
}

void ModifiedCarRideOstra::LateUpdate() {
    for (const Binding& binding : bindings_) {
        engine::Vector3 position;
        engine::Quaternion rotation;
        binding.collider->GetWorldPose(position, rotation);
        binding.model->SetPosition(position);
        binding.model->SetRotation(rotation);
    }
}
