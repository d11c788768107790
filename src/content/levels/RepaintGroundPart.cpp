#include "content/levels/RepaintGroundPart.h"

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/paint/CoverageCounter.h"

namespace content {

void RepaintGroundPart::Awake() {
    if (!part) return;
    const std::string replica = part->name + " (Replica)";
    std::vector<engine::GameObject*> replicas;
    for (engine::Transform* child : part->transform().children())
        if (child->gameObject()->name == replica) replicas.push_back(child->gameObject());
    // Gone by the time the paint stage ends, which hides the part's first child: its own replica.
    for (engine::GameObject* old : replicas) {
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    if (auto* counter = part->GetComponent<engine::CoverageCounter>()) counter->Restart();
}

}  // namespace content
