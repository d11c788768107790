#pragma once

#include <vector>

#include "core/ToolShopGate.h"
#include "platform/Component.h"
#include "upgrades/ShopBalance.h"

class AudioManager;
class RwButtonAB;
class SettingsManager;
struct BoolSO;
struct GameData;
struct ModifiedData;
namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The tool shop panel of the hubs: opening and closing it, the money video once per car, the
// marks on affordable first upgrades, the lock covers over the tools still in reward boxes, and
// the garage, marketplace and special-car buttons. The tool cards themselves are PhysicsUI.
class PhysicsShopManager : public engine::Component, public ToolShopGate {
  public:
    static PhysicsShopManager* instance;
    static constexpr int kLockCount = 4;
    static constexpr float kSettingsToggleDelay = 0.6f;
    static constexpr float kMoneyTextTime = 1;

    GameData* gameData = nullptr;
    engine::Animator* anim = nullptr;       // "open"
    engine::Animator* cloudAnim = nullptr;  // "open"
    engine::GameObject* settingCanvas = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* buttonArea = nullptr;
    engine::GameObject* newUpgradeIco = nullptr;
    engine::Text* moneyText = nullptr;
    RwButtonAB* unlockRW = nullptr;
    BoolSO* unlockInteractive = nullptr;
    engine::GameObject* Instagram = nullptr;
    ModifiedData* instagramCarData = nullptr;         // the special car's customisation record
    std::vector<engine::GameObject*> lockUpgrade;     // in the order the reward boxes open them
    std::vector<engine::GameObject*> exclamations;    // by tool type
    std::vector<int> unlockToolLevel{2, 4, 6, 7, 8};  // tools on sale after k opened boxes
    std::vector<RwButtonAB*> rwButtonABs;             // by tool type
    AudioManager* audioManager = nullptr;
    ShopBalance purchaseManager;         // the purchase scene's balance
    ShopBalance licensePurchaseManager;  // the licence-plate hub's balance
    SettingsManager* settingsManager = nullptr;
    engine::Button* marketPlaceBtn = nullptr;

    bool wait = false;
    bool firstTutorial = false;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClosePanel();
    void checker();
    void GarageButton();
    void Read();
    void NoRead();
    void TutorialCloud();
    void InfoCloud();
    void GetEarningMoney();
    void ClaimEarningMoney();
    void changeRW();
    void newUpgrade();

    // The balance of the flow the remote variant chose.
    ShopBalance& Balance();
    // Money the player may spend in the shop now.
    uint64_t Spendable();
    // How many tools are on sale, from the boxes the tool reward panel has opened.
    int ToolsOnSale() const;
    // The money video was taken for this car: the video would be refused.
    bool EarningMoneyTaken() const;

  private:
    void GrantEarningMoney();
    void ShowRewardButton(bool on);
    void FillEmptyLevelLists();
    void ShowSpecialCarButton();
    engine::Routine ToggleSettingsLater();
    engine::Routine HideMoneyTextLater();
};
