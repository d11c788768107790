/*
 * Builds the tool shop on a plain canvas and gives tests short ways to open it, reach its rows and
 * hear its error sound. The constructor sets the starting data and registers the scene's builder;
 * OpenShop starts the run and loads that scene, and OpenPanel slides the panel in. The shop holds
 * pointers to credi and rewardMoney in this fixture, so a test can change the purse under a shop
 * that is already open.
 */
#pragma once

#include <string>

#include "content/SceneAudio.h"
#include "content/hud/HudLook.h"
#include "content/shop/ToolShopPanel.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/Screen.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/SaleFixture.h"
#include "upgrades/PhysicsShopManager.h"
#include "upgrades/PhysicsUI.h"

namespace game_testing {

// The tool shop on a bare hub canvas whose spendable money the test holds: `credi` stands for
// the hub's Credi and `rewardMoney` for the money of the shop's video.
class ShopFixture : public SaleFixture {
  protected:
    static constexpr const char* kScene = "ShopUnderTest";

    ShopFixture() {
        engine::PlayerPrefs::SetInt(PrefKeys::sound, 1);
        Data().money = 1000;
        Data().carInfo.carBuyPrice = 850;
        // Kept in step with the record by hand: 1000 in money less the 850 of the next wreck. A
        // test that changes the money should set this too.
        credi = 150;
        Data().level = 6;  // past the levels that open the info cloud by themselves
        engine::SceneManager::Register(kScene, [this] { BuildHub(); });
    }

    // Runs when the scene is loaded and fills the pointers below. A further load replaces them, so
    // pieces fetched from an earlier shop must be looked up again.
    void BuildHub() {
        using engine::GameObject;
        GameObject* canvas = GameObject::Create("Canvas");
        auto* screen = canvas->AddComponent<engine::RectTransform>();
        screen->SetSizeDelta(
            {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
        canvas->AddComponent<engine::Canvas>();
        content::ToolShopPanel::Places places;
        places.panelLayer = &canvas->transform();
        places.shopButton =
            &content::HudLook::Node(&canvas->transform(), "ShopSpot", {0, 0}, {160, 420}, {300, 300})
                 ->transform();
        places.sideButtons =
            &content::HudLook::Node(&canvas->transform(), "Side", {0, 0}, {110, 1340}, {160, 480})
                 ->transform();
        buyControls =
            content::HudLook::Node(&canvas->transform(), "ButtonArea", {0.5f, 0}, {0, 200}, {600, 200});
        settings =
            content::HudLook::Node(&canvas->transform(), "SettingsCanvas", {0, 1}, {100, -100}, {120, 120});
        places.settingCanvas = settings;
        // One node serves as both buy button and button area, so a single activeSelf check covers
        // the two.
        places.buyButton = buyControls;
        places.buttonArea = buyControls;
        places.audio = audio = content::SceneAudio::Build();
        places.data = &Data();
        places.balance.credi = &credi;
        places.balance.levelRewardMoney = &rewardMoney;
        places.balance.refresh = [this] { ++refreshes; };
        shop = content::ToolShopPanel::Build(places);
    }

    // Data() and credi are best set before this call, since the shop fills its lists, covers and
    // marks from them as it opens.
    void OpenShop() {
        StartRun();
        harness.Load(kScene);
        harness.Step(2);
    }

    // Opens the panel with its button and waits for the slide to end.
    void OpenPanel() {
        TapOn(harness.Find("ShopButton"));
        harness.StepSeconds(content::ToolShopPanel::kOpenTime + 0.1f);
    }

    // Finds a card by its object name, such as "Tool Grind", and gives null when the shop has
    // none. RowPiece relies on the card being there and answers null only for a missing piece.
    PhysicsUI* Card(PhysicsType type) {
        engine::Transform* card =
            shop->transform().FindDeep(std::string("Tool ") + PhysicsUI::ToolName(type));
        return card ? card->gameObject()->GetComponent<PhysicsUI>() : nullptr;
    }
    engine::GameObject* RowPiece(PhysicsType type, int level, const char* piece) {
        engine::Transform* row = Card(type)->transform().GetChild(level);
        engine::Transform* found = row->Find(piece);
        return found ? found->gameObject() : nullptr;
    }
    PhysicsPrice& Price(PhysicsType type) { return Data().physicsPrice[static_cast<int>(type)]; }

    // Looks at the clip last set on the source, not at whether it still plays. An older error
    // would count as well, so call ForgetSound just before the tap under test.
    bool ErrorPlayed() const { return audio->audioSource->clip() == audio->audioClips[11]; }
    void ForgetSound() { audio->audioSource->SetClip(nullptr); }

    uint64_t credi = 0;
    float rewardMoney = 850;
    int refreshes = 0;
    AudioManager* audio = nullptr;
    PhysicsShopManager* shop = nullptr;
    engine::GameObject* buyControls = nullptr;
    engine::GameObject* settings = nullptr;
};

}  // namespace game_testing
