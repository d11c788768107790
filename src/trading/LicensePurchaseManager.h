#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

class AudioManager;
class ToolShopGate;
class offerGiftController;
struct GameData;
struct StringSO;
namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The hub of the licence-plate flow: its money texts, the spendable balance the tool shop pays
// from, the gift meter, and the restart of the whole game once the last level has been passed
// (which opens this hub again, for the first car).
// The car itself is presented, checked and sold by the sale and the plate keypad beside it.
class LicensePurchaseManager : public engine::Component {
  public:
    static LicensePurchaseManager* instance;

    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;
    ToolShopGate* physicsMan = nullptr;
    offerGiftController* offerGift = nullptr;
    int maximumLevelCount = 200;
    engine::Text* moneyText = nullptr;
    engine::Text* nextCar = nullptr;
    engine::Text* totalCard = nullptr;
    engine::Text* crediText = nullptr;
    engine::Text* totalMoney = nullptr;
    StringSO* rewardMoneyText = nullptr;
    engine::GameObject* giftBox = nullptr;
    engine::Animator* anm_darkPanel = nullptr;
    std::string firstScene;  // the build's first scene, where the developer shortcut starts over

    // Money above the next car's price; 0 while the money is short of it.
    uint64_t Credi = 0;
    float levelRewardMoney = 0;
    int offerCar = 0;
    int currentSlotIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickGarageBtn();
    void Hile();
    // True when the last level has been passed and the game was reset.
    bool RestartGame();
    void ResetShopAndOffer();
    void CrediImport();
    void ImportInfo();

  private:
    void SetUp();
    void WithdrawGiftBoxIfDone();
    void SetText(engine::Text* text, const std::string& value) const;
};
