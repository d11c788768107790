#pragma once

#include "core/LoadLevelType.h"
#include "core/SellType.h"
#include "platform/Event.h"

// Static hub of the game flow. Raising onCallLoadLevel is how any scene asks the router for a
// scene change with an interstitial in front of it.
class EventManagement {
  public:
    static inline engine::Event<LoadLevelType> onCallLoadLevel;
    static inline engine::Event<> onUpdateLanguage;
    static inline engine::Event<SellType> onCallMultiplier;
    static inline engine::Event<bool> onCallBannerFrame;
    static inline engine::Event<> onShowOffer;

    static void ClearAll();
};
