/*
 * Passes a component's requests on to its owner and to the owner's world, whose scheduler runs the
 * routines.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

Transform& Component::transform() const {
    // Needs an owner; world() below answers null without one.
    return owner_->transform();
}

World* Component::world() const {
    return owner_ ? owner_->world() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    // An unchanged value stops here, so the world hears of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->world()->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // enabled_ is not part of this test: a disabled component on an active object can still start
    // routines.
    if (!owner_ || !owner_->activeInHierarchy() || destroyRequested_) {
        Log::Warning("A routine could not start because '" + (owner_ ? owner_->name : std::string("?")) +
                     "' is inactive");
        return {};
    }
    return owner_->world()->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (owner_) owner_->world()->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (owner_) owner_->world()->routines().StopAll(this);
}

}  // namespace engine
