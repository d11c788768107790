#include "trading/LicensePurchaseManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "level/AudioManager.h"
#include "level/LevelManager.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"
#include "trading/PurchaseManager.h"
#include "trading/offerGiftController.h"
#include "ui/StringSO.h"

LicensePurchaseManager* LicensePurchaseManager::instance = nullptr;

namespace {

std::string Dollars(uint64_t amount) {
    std::string text = "$";
    text += ValueConverter::Convert(amount);
    return text;
}

std::string Signed(std::string dollars) {
    dollars.insert(dollars.begin(), '+');
    return dollars;
}

uint64_t Price(const GameData& data) {
    return static_cast<uint64_t>(std::max<int32_t>(0, data.carInfo.carBuyPrice));
}

}  // namespace

void LicensePurchaseManager::Awake() {
    instance = this;
    if (anm_darkPanel) {
        if (auto* image = anm_darkPanel->GetComponent<engine::Image>())
            image->color = engine::Color(1, 1, 1, 1);
        anm_darkPanel->SetEnabled(false);
    }
}

void LicensePurchaseManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LicensePurchaseManager::Start() {
    if (audioManager) audioManager->backSound();
    SetUp();
}

// Made before the sale in the scene, so the sale presents the car of the record just read.
void LicensePurchaseManager::SetUp() {
    GameData& data = *gameData;
    DataManager::Load(data);
    if (RestartGame()) return;
    WithdrawGiftBoxIfDone();
    Credi = Money::Above(data.money, Price(data));
    levelRewardMoney = static_cast<float>(data.carInfo.carBuyPrice);
    if (rewardMoneyText) rewardMoneyText->text = Signed(Dollars(Price(data)));
    ImportInfo();
    CrediImport();
    currentSlotIndex = data.currentCarID;
    if (anm_darkPanel) anm_darkPanel->SetEnabled(true);
}

void LicensePurchaseManager::WithdrawGiftBoxIfDone() {
    const GameData& data = *gameData;
    offerCar = 0;
    while (offerCar < static_cast<int>(data.offerCarInfo.size()) && data.offerCarInfo[offerCar]) ++offerCar;
    int giftVariant = ZembloManager::instance ? ZembloManager::instance->secretCarGiftBoxAB : 1;
    if (offerCar == GameData::kOfferCarCount || giftVariant == 0) {
        if (giftBox) giftBox->SetActive(false);
        if (offerGift) offerGift->check = true;
    }
}

void LicensePurchaseManager::SetText(engine::Text* text, const std::string& value) const {
    if (!text) return;
    text->text = value;
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*text);
}

// Credi is the money above the next car's price, derived again whenever it is shown: a deficit
// shows 0 and offers nothing, never a wrapped amount.
void LicensePurchaseManager::CrediImport() {
    Credi = Money::Above(gameData->money, Price(*gameData));
    SetText(crediText, Dollars(Credi));
    SetText(moneyText, Dollars(gameData->money));
}

void LicensePurchaseManager::ImportInfo() {
    Credi = Money::Above(gameData->money, Price(*gameData));
    SetText(nextCar, Dollars(Price(*gameData)));
    SetText(totalMoney, Dollars(gameData->money));
    SetText(totalCard, Dollars(Credi));
}

void LicensePurchaseManager::ClickGarageBtn() {
    if (ZembloManager* z = ZembloManager::instance) z->SendPlayerTapsGarageBtn();
}

bool LicensePurchaseManager::RestartGame() {
    GameData& data = *gameData;
    if (data.level < maximumLevelCount) return false;
    data.money = 0;
    data.currentCarID = 0;
    data.level = 0;
    data.carSoldInfo = GameData::FirstSoldInfo();
    ResetShopAndOffer();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(PrefKeys::GameLoop, engine::PlayerPrefs::GetInt(PrefKeys::GameLoop) + 1);
    // This flow sells a car before its level: the first car starts over here, with its plate check
    // and sale, so that its level is paid and the car record moves on in step with the car number.
    engine::SceneManager::LoadScene(LevelManager::SceneOf(LoadLevelType::NewPurchaseScene));
    return true;
}

void LicensePurchaseManager::ResetShopAndOffer() {
    PurchaseManager::ResetShopAndOffer(*gameData);
}

void LicensePurchaseManager::Hile() {
    PurchaseManager::Hile(*gameData, firstScene);
}
