/*
 * Makes the panel active on a LevelCarDrive event while the component is enabled; disabling it
 * ends the subscription.
 */
#include "content/hud/RideOfferPrompt.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"

namespace content {

void RideOfferPrompt::OnEnable() {
    EventManager::LevelCarDrive.Add(this, [this] {
        if (panel) panel->SetActive(true);
    });
}

void RideOfferPrompt::OnDisable() {
    EventManager::LevelCarDrive.Remove(this);
}

}  // namespace content
