/*
 * Presses the first button in view, buying before going back, and returns true even when the tap
 * itself did not go through.
 */
#include "autoplay/HubSkill.h"

#include "autoplay/BotContext.h"
#include "platform/SceneManager.h"

namespace autoplay {

bool HubSkill::Act(BotContext& context) {
    for (const char* button : {"BuyButton", "BackButton"}) {
        if (!context.look.Shown(button)) continue;
        where_ = "'" + engine::SceneManager::GetActiveSceneName() + "' (" + button + ")";
        context.Tap(button);
        return true;
    }
    return false;
}

}  // namespace autoplay
