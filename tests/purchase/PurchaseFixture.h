#pragma once

#include <string>

#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "trading/PurchaseManager.h"

namespace game_testing {

// The purchase hub as a returning player reaches it, with the run-long singletons alive.
class PurchaseFixture : public SaleFixture {
  protected:
    // A player who has restored `level` cars, stands at car `car` and holds `money`.
    static void Player(int level, int car, uint64_t money) {
        GameData& d = Data();
        d.level = level;
        d.currentCarID = car;
        d.money = money;
        for (int i = 0; i < car && i < GameData::kPurchaseSlots; ++i) d.carSoldInfo[i] = true;
    }

    // Opens the hub with the given layout and steps until it is set up.
    PurchaseManager* OpenHub(int layout = 0) {
        services.analytics->remote["stage_type"] = layout;
        StartRun();
        harness.Load("PurchaseScene");
        harness.Step();
        PurchaseManager* hub = PurchaseManager::instance;
        if (hub) harness.StepUntil([hub] { return hub->isStart; }, 20);
        return hub;
    }

    // Press at `from`, move to `to` and release there, then let the hub react.
    void Swipe(engine::Vector2 from, engine::Vector2 to) {
        harness.Drag(from, to, 4);
        harness.Step(2);
    }

    static std::string Text(engine::Text* text) { return text ? text->text : std::string("<none>"); }
};

}  // namespace game_testing
