/*
 * Runs the shop panel on top of the save in gameData. Start sets up the buttons, level lists, lock
 * covers and marks. ClosePanel flips the panel's "open" flag and raises wait, which shuts out
 * further presses until checker lowers it. The money reward, by ad or by claim, ends in
 * GrantEarningMoney, which pays, records the payment, refreshes button and marks, and saves. Price
 * checks go through Balance, which picks one of two balances by the remote variant.
 */
#include "upgrades/PhysicsShopManager.h"

#include <algorithm>

#include "ads/ADManager.h"
#include "ads/RwButtonAB.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "core/Money.h"
#include "core/ValueConverter.h"
#include "level/AudioManager.h"
#include "level/SettingsManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"
#include "ui/BoolSO.h"

PhysicsShopManager* PhysicsShopManager::instance = nullptr;

namespace {

// The run's telemetry and remote values, missing only in a bare test scene or a level opened
// directly (start-up reports any other loss): nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool IsOpen(const engine::Animator* animator) {
    return animator && animator->GetBool("open");
}

void SetOpen(engine::Animator* animator, bool open) {
    if (animator) animator->SetBool("open", open);
}

}  // namespace

void PhysicsShopManager::Awake() {
    instance = this;
}

// Clears the pointer only if it is still this object, so a manager destroyed after a newer one's
// Awake does not wipe out the newer one.
void PhysicsShopManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PhysicsShopManager::Start() {
    if (marketPlaceBtn && engine::Services::Analytics().RemoteInt("marketplace", 0) == 1)
        marketPlaceBtn->interactable = true;
    ShowSpecialCarButton();
    changeRW();
    FillEmptyLevelLists();
    // Cover i goes once i + 1 boxes are opened: a count of 2 hides covers 0 and 1.
    for (int i = 0; i < kLockCount && i < static_cast<int>(lockUpgrade.size()); ++i)
        if (gameData->gamePhysics.unlockPhysicCount >= i + 1) Show(lockUpgrade[i], false);
    newUpgrade();
    // All tool buttons are inactivated first, then those on sale are activated, so a button past
    // the sale count ends up inactivated.
    for (RwButtonAB* button : rwButtonABs)
        if (button) button->WillInactivete();
    int onSale = std::min(ToolsOnSale(), static_cast<int>(rwButtonABs.size()));
    for (int t = 0; t < onSale; ++t)
        if (rwButtonABs[t]) rwButtonABs[t]->WillActivate();
}

// Variant 0, also used without telemetry, hides the button. Variant 1 makes it pressable unless
// the car is already bought. Other variants leave it as the scene has it.
void PhysicsShopManager::ShowSpecialCarButton() {
    if (!Instagram) return;
    // Loaded before the variant checks, because isBuy is read from this record below.
    if (instagramCarData) ModifiedDataStore::Load(*instagramCarData);
    int variant = Telemetry() ? Telemetry()->instagramAB : 0;
    if (variant != 1) {
        if (variant == 0) Instagram->SetActive(false);
        return;
    }
    if (instagramCarData && instagramCarData->isBuy) {
        Instagram->SetActive(false);
        return;
    }
    if (auto* button = Instagram->GetComponent<engine::Button>()) button->interactable = true;
    if (!Instagram->transform().children().empty())
        Instagram->transform().GetChild(0)->gameObject()->SetActive(false);
}

// An empty list becomes three levels with only level 0 owned. PhysicsUI refuses any level beyond
// the list, so an empty one would block both buying and choosing.
void PhysicsShopManager::FillEmptyLevelLists() {
    for (PhysicsPrice& tool : gameData->physicsPrice)
        if (tool.unlocked.empty()) tool.unlocked = {true, false, false};
}

// Any non-zero variant uses the licence-plate balance; without telemetry the purchase scene's
// balance applies.
ShopBalance& PhysicsShopManager::Balance() {
    int flow = Telemetry() ? Telemetry()->expertiseAB : 0;
    return flow != 0 ? licensePurchaseManager : purchaseManager;
}

uint64_t PhysicsShopManager::Spendable() {
    return Balance().Spendable(*gameData);
}

// The box count is held to 0..4 and to the last list index, so with the default list 3 boxes read
// the entry 7 and 9 boxes count as 4. The result never exceeds kToolCount, since callers use it as
// a bound for tool indexes.
int PhysicsShopManager::ToolsOnSale() const {
    if (unlockToolLevel.empty()) return 0;
    int boxes = std::clamp(gameData->gamePhysics.unlockPhysicCount, 0, 4);
    boxes = std::min(boxes, static_cast<int>(unlockToolLevel.size()) - 1);
    return std::clamp(unlockToolLevel[boxes], 0, GameData::kToolCount);
}

bool PhysicsShopManager::EarningMoneyTaken() const {
    return gameData->toolRewardMoney;
}

void PhysicsShopManager::changeRW() {
    if (unlockInteractive) unlockInteractive->value = !gameData->toolRewardMoney;
    // A button that has not started yet is not asked to recheck.
    if (unlockRW && unlockRW->started()) unlockRW->CheckInteractivate();
}

// Only a first upgrade is marked: a tool whose level 1 is owned shows no mark even when its
// level 2 is affordable.
void PhysicsShopManager::newUpgrade() {
    uint64_t balance = Spendable();
    bool any = false;
    int onSale = ToolsOnSale();
    for (int t = 0; t < onSale && t < static_cast<int>(exclamations.size()); ++t) {
        const PhysicsPrice& tool = gameData->physicsPrice[t];
        // The sign is tested before the cast, because -1 would turn into a huge unsigned price. A
        // negative price gets no mark.
        bool mark = tool.currentPrice >= 0 && balance >= static_cast<uint64_t>(tool.currentPrice) &&
                    !(tool.unlocked.size() > 1 && tool.unlocked[1]);
        Show(exclamations[t], mark);
        any = any || mark;
    }
    Show(newUpgradeIco, any);
}

// Opens the panel as well as closing it, depending on the animator's current flag.
void PhysicsShopManager::ClosePanel() {
    if (wait) return;
    if (audioManager) audioManager->ClickSound();
    if (IsOpen(anim)) {
        SetOpen(anim, false);
        SetOpen(cloudAnim, false);
        newUpgrade();
    } else {
        SetOpen(anim, true);
        // Opening clears ready at once, while closing leaves it to checker to set it.
        ready = false;
        ShowRewardButton(true);
        if (settingsManager) settingsManager->closeBar();
        if (Telemetry()) Telemetry()->SendShopTap();
    }
    wait = true;
}

// Has to run after each accepted ClosePanel press, or wait would keep every later press out.
void PhysicsShopManager::checker() {
    wait = false;
    ready = !IsOpen(anim);
}

void PhysicsShopManager::GarageButton() {
    if (audioManager) audioManager->ClickSound();
    DataManager::RenumberOldSave(*gameData);
    engine::SceneManager::LoadScene("garage");
    if (Telemetry()) Telemetry()->SendPlayerTapsGarageBtn();
}

void PhysicsShopManager::Read() {
    Show(buyButton, true);
    Show(buttonArea, true);
    ADManager::Instance()->BannerAds(true);
    StartCoroutine(ToggleSettingsLater());
}

void PhysicsShopManager::NoRead() {
    Show(buyButton, false);
    Show(buttonArea, false);
    ADManager::Instance()->BannerAds(false);
    StartCoroutine(ToggleSettingsLater());
}

// Flips the canvas instead of setting it, so Read and NoRead must alternate. Two calls within the
// delay flip it twice and leave it as it was.
engine::Routine PhysicsShopManager::ToggleSettingsLater() {
    co_await engine::Seconds{kSettingsToggleDelay};
    if (settingCanvas) settingCanvas->SetActive(!settingCanvas->activeSelf());
}

void PhysicsShopManager::ShowRewardButton(bool on) {
    if (unlockRW) unlockRW->gameObject()->SetActive(on);
}

// Shows the cloud at most once per manager object, and only up to level 5; firstTutorial is a
// member here and not part of gameData.
void PhysicsShopManager::TutorialCloud() {
    if (firstTutorial || gameData->level > 5) return;
    SetOpen(cloudAnim, true);
    ShowRewardButton(false);
    firstTutorial = true;
}

void PhysicsShopManager::InfoCloud() {
    if (audioManager) audioManager->ClickSound();
    if (IsOpen(cloudAnim)) {
        SetOpen(cloudAnim, false);
        ShowRewardButton(true);
        changeRW();
    } else {
        SetOpen(cloudAnim, true);
        ShowRewardButton(false);
    }
}

void PhysicsShopManager::GetEarningMoney() {
    SetOpen(cloudAnim, false);
    if (gameData->toolRewardMoney) {
        if (audioManager) audioManager->ErrorSound();
        return;
    }
    if (audioManager) audioManager->ClickSound();
    if (Telemetry()) Telemetry()->SendTapsGetMoneyRwShop();
    // Payment happens in the callback, not here. The callback holds this, so the manager must
    // still exist when it runs.
    ADManager::Instance()->ShowRewardAds([this] { GrantEarningMoney(); });
}

// Pays through the same path without showing a reward ad, so the once-per-car check applies here
// too.
void PhysicsShopManager::ClaimEarningMoney() {
    ADManager::Instance()->BannerAds(false);
    GrantEarningMoney();
}

// Once per car: a second finished video (or a claim after one) pays nothing more.
void PhysicsShopManager::GrantEarningMoney() {
    if (gameData->toolRewardMoney) return;
    ShopBalance& balance = Balance();
    uint64_t amount = balance.RewardMoney();
    if (moneyText) {
        moneyText->text = "+$" + ValueConverter::Convert(amount);
        moneyText->gameObject()->SetActive(true);
    }
    gameData->money = Money::Add(gameData->money, amount);
    // Sync receives the save only after the amount has been added to it.
    balance.Sync(*gameData);
    if (Telemetry()) {
        Telemetry()->SendEarnsMoneyRwBtn(Money::ToInt32(amount), gameData->money);
        Telemetry()->SendShopShowRW();
    }
    // Set before changeRW, which reads it to switch off the video offer, and before Save, so that
    // the money and the record of its payment are stored together.
    gameData->toolRewardMoney = true;
    changeRW();
    newUpgrade();
    DataManager::Save(*gameData);
    StartCoroutine(HideMoneyTextLater());
}

engine::Routine PhysicsShopManager::HideMoneyTextLater() {
    co_await engine::Seconds{kMoneyTextTime};
    // The balance is refreshed only when the amount text goes away.
    Balance().Refresh();
    if (moneyText) moneyText->gameObject()->SetActive(false);
}
