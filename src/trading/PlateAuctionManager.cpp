#include "trading/PlateAuctionManager.h"

#include <algorithm>
#include <vector>

#include "core/CarInRestoration.h"
#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/FirstRunSettings.h"
#include "core/GameData.h"
#include "core/IToolRewardPanel.h"
#include "core/ValueConverter.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

void PlateAuctionManager::Start() {
    GameData& data = *gameData;
    Economy::OffersFormula(data.carInfo.carID, data.carInfo.offers);
    totalUpgradeMoney = data.upgradeMoney;
    SellCarID = data.currentCarID;
    carPrice = data.carInfo.carBuyPrice;
    if (totalMoney) totalMoney->text = ValueConverter::Convert(data.money).insert(0, 1, '$');
    Settings();
    SaveBookedSale();
    if (data.gamePhysics.unlockPhysicCount > 3 || !animCont)
        StartCoroutine(waitNextScene());
    else
        animCont->BoxAnim();
}

// A scene reached outside the plate flow (opened directly) still leads on, to the standard hub.
engine::Routine PlateAuctionManager::waitNextScene() {
    GameData& data = *gameData;
    AdvanceCarRecord();
    DataManager::Save(data);
    co_await engine::NextFrame{};
    bool offerCarMissing =
        std::find(data.offerCarInfo.begin(), data.offerCarInfo.end(), false) != data.offerCarInfo.end();
    if (data.offerCounter % 5 == 0 && offerCarMissing) {
        LoadOneTimeOffer();
        offerCarControl = true;
        co_return;
    }
    int flow = ZembloManager::instance ? ZembloManager::instance->expertiseAB : 0;
    EventManagement::onCallLoadLevel(flow == 0 ? LoadLevelType::PurchaseScene
                                               : LoadLevelType::NewPurchaseScene);
}

// The tool box may play for a while before the record is stored: a game ended in between must
// still find the car booked with the next car's record, or the next start would take the player
// back into the level just finished. The box and the next scene then store the record in memory.
void PlateAuctionManager::SaveBookedSale() const {
    GameData booked = *gameData;
    StepCarRecord(booked);
    DataManager::Save(booked);
    CarInRestoration::End();
}

// The hub's sale moved the car number on and left the car record to the scene after the level: the
// tool reward box steps it when it runs, this scene when the box is done with.
void PlateAuctionManager::AdvanceCarRecord() {
    StepCarRecord(*gameData);
}

void PlateAuctionManager::StepCarRecord(GameData& data) {
    CarInf& car = data.carInfo;
    car.Sync(Economy::CarPriceFormula(car.floatPrice, car.carID));
}

void PlateAuctionManager::LoadOneTimeOffer() {
    std::vector<int> missing;
    for (size_t i = 0; i < gameData->offerCarInfo.size(); ++i)
        if (!gameData->offerCarInfo[i]) missing.push_back(static_cast<int>(i));
    if (missing.empty()) return;
    int pick = missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
    engine::Log::Info("One-time offer car " + std::to_string(pick));
    engine::SceneManager::LoadScene("RewardLevel" + std::to_string(pick + 1));
}

void PlateAuctionManager::EnterLicensePlate() {
    EventManager::EnterLicensePlate();
}

void PlateAuctionManager::Settings() {
    FirstRunSettings::Apply();
}
