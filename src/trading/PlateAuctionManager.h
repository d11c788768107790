#pragma once

#include "platform/Component.h"

class IToolRewardPanel;
struct GameData;
namespace engine {
class Text;
}

// The scene after a restoration level in the licence-plate flow: the car was sold in the hub
// before its level, so this only fills the tool reward box (while tools remain locked), stores
// the record and moves on to the hub, or to a one-time offer every fifth sale.
class PlateAuctionManager : public engine::Component {
  public:
    GameData* gameData = nullptr;
    IToolRewardPanel* animCont = nullptr;
    engine::Text* totalMoney = nullptr;

    int totalUpgradeMoney = 0;
    int SellCarID = 0;
    int carPrice = 0;
    int offerCount = 3;
    bool offerCarControl = false;

    void Start() override;

    void LoadOneTimeOffer();
    void EnterLicensePlate();
    void Settings();

  private:
    engine::Routine waitNextScene();
    void AdvanceCarRecord();
    void SaveBookedSale() const;
    static void StepCarRecord(GameData& data);
};
