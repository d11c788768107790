#pragma once

#include <string>

#include "ads/ADManager.h"
#include "content/GameAssets.h"
#include "core/GameData.h"
#include "core/ValueConverter.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"
#include "trading/AuctionManager.h"
#include "upgrades/physicPanelController.h"

namespace game_testing {

// The sale scene as a run reaches it: the run-long singletons alive, adverts that end by
// themselves, and a save record as a finished first level leaves it.
class SaleFixture : public GameFixture {
  protected:
    SaleFixture() {
        ValueConverter::SetDecimalSeparator('.');
        services.ads->autoRewardedResult = engine::RewardedResult::Finished;
        services.ads->autoCloseInterstitial = true;
        Data().level = 1;  // Level 1 finished: the level driver counted it
    }

    static GameData& Data() { return content::GameAssets::Data(); }

    void StartRun() {
        using engine::GameObject;
        GameObject* zemblo = GameObject::Create("ZembloManager");
        GameObject::DontDestroyOnLoad(zemblo);
        zemblo->AddComponent<ZembloManager>()->data = &Data();
        GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        GameObject::Create("ADManager")->AddComponent<ADManager>();
        harness.Step();
    }

    // Opens the sale after the run's start with the remote values given so far.
    AuctionManager* OpenSale() {
        StartRun();
        harness.Load("Auction");
        harness.Step();
        return AuctionManager::instance;
    }

    // A tap at the centre of the widget, through the event system.
    void TapOn(engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->activeInHierarchy()) << widget->name << " is not on screen";
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        harness.Tap({centre.x, centre.y});
    }
    // The shown design of a rewarded button.
    engine::GameObject* ShownDesign(const std::string& switchName) {
        engine::GameObject* root = harness.Find(switchName);
        if (!root) return nullptr;
        for (engine::Transform* child : root->transform().children())
            if (child->gameObject()->activeSelf()) return child->gameObject();
        return nullptr;
    }
    void Sell() { TapOn(harness.Find("SellButton")); }
    void NoThanks() {
        harness.Step();
        TapOn(harness.Find("NoThanks"));
    }

    int CountRecords(engine::AnalyticsRecord::Kind kind) const {
        int n = 0;
        for (const auto& r : services.analytics->Records()) n += r.kind == kind;
        return n;
    }
    const engine::AnalyticsRecord* LastTransaction(const std::string& source) const {
        const engine::AnalyticsRecord* found = nullptr;
        for (const auto& r : services.analytics->Records())
            if (r.kind == engine::AnalyticsRecord::Kind::Transaction && r.source == source) found = &r;
        return found;
    }
};

}  // namespace game_testing
