/*
 * Runs one tool's card: buying, choosing and unlocking its levels. NextLevel takes the price,
 * marks the level as owned and lets SelectObject choose it. Reward stores the level and starts an
 * ad, and UnlockRewardLevel then unlocks and chooses it. Both paths use MoveBonus to keep
 * upgradeMoney in step with the chosen level, and both save. Ownership, prices and chosen levels
 * live in gameData, which the shop manager reads as well.
 */
#include "upgrades/PhysicsUI.h"

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/Money.h"
#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "telemetry/ZembloManager.h"
#include "upgrades/PhysicsShopManager.h"

namespace {

// The run's telemetry and remote values, missing only in a bare test scene or a level opened
// directly (start-up reports any other loss): nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

void Show(engine::Transform* transform, bool on) {
    if (transform) transform->gameObject()->SetActive(on);
}

}  // namespace

// Returns a reference into levels, so callers can change the chosen level through it. The lever
// case leaves the switch for the final return, which also serves any value outside the enum.
int32_t& PhysicsUI::LevelOf(PhysicLevels& levels, PhysicsType type) {
    switch (type) {
        case PhysicsType::grind:
            return levels.grindLevel;
        case PhysicsType::paint:
            return levels.paintLevel;
        case PhysicsType::hammer:
            return levels.hammerLevel;
        case PhysicsType::screw:
            return levels.screwLevel;
        case PhysicsType::laser:
            return levels.laserLevel;
        case PhysicsType::scrape:
            return levels.scrapeLevel;
        case PhysicsType::foamWash:
            return levels.foamAndWashLevel;
        case PhysicsType::lever:
            break;
    }
    return levels.leverLevel;
}

const char* PhysicsUI::ToolName(PhysicsType type) {
    switch (type) {
        case PhysicsType::grind:
            return "Grind";
        case PhysicsType::paint:
            return "Paint";
        case PhysicsType::hammer:
            return "Hammer";
        case PhysicsType::screw:
            return "Screw";
        case PhysicsType::laser:
            return "Laser";
        case PhysicsType::scrape:
            return "Scrape";
        case PhysicsType::foamWash:
            return "Foam&Wash";
        case PhysicsType::lever:
            break;
    }
    return "Lever";
}

// Level 1 earns currentValue on every sale, level 2 rewardValue, level 0 nothing.
int32_t PhysicsUI::MoveBonus(int32_t upgradeMoney, const PhysicsPrice& tool, int from, int to) {
    // With currentValue 10 and rewardValue 25, going from 1 to 2 turns 40 into 40 - 10 + 25 = 55.
    // Equal levels change nothing, so choosing the same level again does not add its bonus twice.
    int32_t money = upgradeMoney;
    if (to == 2) {
        if (from == 1) money = Money::AddInt32(money, -tool.currentValue);
        if (from != 2) money = Money::AddInt32(money, tool.rewardValue);
    } else if (to == 1) {
        if (from == 2) money = Money::AddInt32(money, -tool.rewardValue);
        if (from != 1) money = Money::AddInt32(money, tool.currentValue);
    } else if (to == 0) {
        if (from == 2) money = Money::AddInt32(money, -tool.rewardValue);
        if (from == 1) money = Money::AddInt32(money, -tool.currentValue);
    }
    // The total is held at zero or above.
    return money < 0 ? 0 : money;
}

void PhysicsUI::Start() {
    // Without a shop there is no sound, and NextLevel refuses every purchase.
    shop_ = SceneSingleton::Require<PhysicsShopManager>("PhysicsUI::Start");
    if (shop_) audioManager_ = shop_->audioManager;
    ShowSelection(CurrentLevel());
    ShowOwnedRows();
}

// The enum value is the index, so physicsPrice must keep the order of PhysicsType; the shop's
// exclamations are indexed the same way.
PhysicsPrice& PhysicsUI::Price() const {
    return gameData->physicsPrice[static_cast<int>(physicsType)];
}

int PhysicsUI::CurrentLevel() const {
    return LevelOf(gameData->physicLevels, physicsType);
}

// A level outside the list counts as not owned.
bool PhysicsUI::Owns(int level) const {
    const std::vector<bool>& unlocked = Price().unlocked;
    return level >= 0 && level < static_cast<int>(unlocked.size()) && unlocked[level];
}

// The last child is not a level row: four children give rows 0 to 2.
int PhysicsUI::RowCount() const {
    return transform().childCount() - 1;
}

engine::Transform* PhysicsUI::Row(int level) const {
    if (level < 0 || level >= RowCount()) return nullptr;
    return transform().GetChild(level);
}

void PhysicsUI::PlayClick() {
    if (audioManager_) audioManager_->ClickSound();
}

void PhysicsUI::PlayError() {
    if (audioManager_) audioManager_->ErrorSound();
}

void PhysicsUI::ShowSelection(int level) {
    engine::Transform* row = Row(level);
    // A row too short to have the mark is skipped.
    if (row && row->childCount() > kSelectionMark) Show(row->GetChild(kSelectionMark), true);
}

void PhysicsUI::HideSelections() {
    for (int k = 0; k < RowCount(); ++k) {
        engine::Transform* row = Row(k);
        if (row->childCount() > kSelectionMark) Show(row->GetChild(kSelectionMark), false);
    }
}

// Shows only the last of the pieces between the first and the last child. With five children,
// pieces 1 and 2 are hidden, 3 is shown, and children 0 and 4 are left alone.
void PhysicsUI::ShowOwned(int level) {
    engine::Transform* row = Row(level);
    if (!row) return;
    int owned = row->childCount() - 2;
    for (int piece = 1; piece <= owned; ++piece) Show(row->GetChild(piece), piece == owned);
}

void PhysicsUI::ShowOwnedRows() {
    for (int k = 0; k < RowCount(); ++k)
        if (Owns(k)) ShowOwned(k);
}

// A level row that does not exist, or one already owned, cannot be bought.
void PhysicsUI::NextLevel(int level) {
    PhysicsPrice& tool = Price();
    if (level <= 0 || level >= static_cast<int>(tool.unlocked.size()) || tool.unlocked[level]) return;
    // A negative price counts as 0 here, although newUpgrade puts no mark on such a tool.
    const uint64_t price = tool.currentPrice < 0 ? 0 : static_cast<uint64_t>(tool.currentPrice);
    if (!shop_ || shop_->Spendable() < price) {
        PlayError();
        return;
    }
    PlayClick();
    int t = static_cast<int>(physicsType);
    if (t < static_cast<int>(shop_->exclamations.size()) && shop_->exclamations[t])
        shop_->exclamations[t]->SetActive(false);
    // Must come before SelectObject, which turns away a level that is not owned.
    tool.unlocked[level] = true;
    Money::TrySpend(gameData->money, price);
    shop_->Balance().Sync(*gameData);
    // Tells SelectObject that the click has been played, so it skips its own sound. The flag lasts
    // for one call.
    selectCheck = true;
    SelectObject(level);
    shop_->Balance().Refresh();
    // SelectObject left the previous level here; from now on it holds the bought one.
    oldSelect = level;
    if (Telemetry()) Telemetry()->SendPlayerSpendsMoney(tool.currentPrice);
    SendUpgrade(tool.currentPrice, level);
    Save();
}

// Each tool has its own event, and some go by another name: screw reports as Drill, scrape as
// Spatula and lever as Crowbar.
void PhysicsUI::SendUpgrade(int price, int level) {
    ZembloManager* z = Telemetry();
    if (!z) return;
    switch (physicsType) {
        case PhysicsType::grind:
            z->SendUpgradeGrindMechanic(price, level);
            break;
        case PhysicsType::paint:
            z->SendUpgradePaintMechanic(price, level);
            break;
        case PhysicsType::hammer:
            z->SendUpgradeHammerMechanic(price, level);
            break;
        case PhysicsType::screw:
            z->SendUpgradeDrillMechanic(price, level);
            break;
        case PhysicsType::laser:
            z->SendUpgradeLaserMechanic(price, level);
            break;
        case PhysicsType::scrape:
            z->SendUpgradeSpatulaMechanic(price, level);
            break;
        case PhysicsType::foamWash:
            z->SendUpgradeFomWashMechanic(price, level);
            break;
        case PhysicsType::lever:
            z->SendUpgradeCrowbarMechanic(price, level);
            break;
    }
}

// Only owned levels can be chosen: a locked one would pay its sale bonus for free.
void PhysicsUI::SelectObject(int level) {
    if (selectCheck)
        selectCheck = false;
    else
        PlayError();
    if (!Owns(level)) return;
    HideSelections();
    int32_t& chosen = LevelOf(gameData->physicLevels, physicsType);
    // Copied before chosen is overwritten, since chosen refers into the save and MoveBonus needs
    // both the old and the new level.
    oldSelect = chosen;
    chosen = level;
    ShowSelection(level);
    gameData->upgradeMoney = MoveBonus(gameData->upgradeMoney, Price(), oldSelect, level);
    Save();
    ShowOwnedRows();
}

// Clears the flag on every tool first, so only this one is marked for the unlock.
void PhysicsUI::Reward(int level) {
    for (PhysicsPrice& tool : gameData->physicsPrice) tool.reward = false;
    Price().reward = true;
    // This member holds a level until the ad ends; the rewardValue in PhysicsPrice is a sum of
    // money.
    rewardValue = level;
    // The callback holds this, so the card must still exist when it runs.
    ADManager::Instance()->ShowRewardAds([this] { UnlockRewardLevel(); });
}

// Unlocks without starting an ad. The tool's reward flag must already be set and rewardValue must
// hold the level, as Reward leaves them.
void PhysicsUI::ClaimReward() {
    UnlockRewardLevel();
}

// The bonus moves from the level chosen before to the unlocked one, as a choice would move it: a
// level unlocked twice pays its bonus once.
void PhysicsUI::UnlockRewardLevel() {
    PlayClick();
    PhysicsPrice& tool = Price();
    const int level = rewardValue;
    if (!tool.reward || level < 0 || level >= static_cast<int>(tool.unlocked.size())) return;
    // Read before the chosen level is overwritten below, as it is the level whose bonus has to be
    // taken back.
    oldSelect = CurrentLevel();
    if (Telemetry()) Telemetry()->SendShopRwUpgrade(ToolName(physicsType), level);
    // No price is taken on this path.
    tool.unlocked[level] = true;
    gameData->upgradeMoney = MoveBonus(gameData->upgradeMoney, tool, oldSelect, level);
    oldSelect = level;
    ShowOwned(level);
    HideSelections();
    LevelOf(gameData->physicLevels, physicsType) = level;
    ShowSelection(level);
    Save();
}

void PhysicsUI::Save() {
    DataManager::Save(*gameData);
}
