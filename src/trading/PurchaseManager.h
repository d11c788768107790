#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Prefab.h"

class AudioManager;
class ToolShopGate;
class offerGiftController;
struct GameData;
struct StringSO;
namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The purchase hub between levels: a row of car slots centred on the current car, browsed by
// swipes, each wreck with its price (or, once bought, the clean car), and the buy button that
// takes the next wreck's price, counts the money down and opens the car's restoration level.
// Layout 0 is a straight row; layout 1 places the slots in eight regions with their own scenery
// and camera. Passing the last level restarts the whole game here.
class PurchaseManager : public engine::Component {
  public:
    static PurchaseManager* instance;
    static constexpr int kRegionCount = 8;
    static constexpr float kSlotSpacing = 10;
    static constexpr float kSwipeDistance = 200;  // logical pixels; a release farther away is a swipe
    static constexpr int kCountDownFrames = 100;

    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;
    ToolShopGate* physicsMan = nullptr;  // swipes count only while the shop is closed
    offerGiftController* offerGift = nullptr;
    int maximumLevelCount = 200;
    engine::Transform* DirtySlot = nullptr;  // wreck slots are made under it
    engine::Transform* ClearSlot = nullptr;  // bought-car slots are made under it
    // Wreck slot templates, one per car model; B, C and D are the other wreck sets.
    std::vector<engine::Prefab> allCarsDirty, allCarsDirtyB, allCarsDirtyC, allCarsDirtyD;
    std::vector<engine::Prefab> allCarsClear;        // clean car models, one per car model
    std::vector<engine::Transform*> CarPositions;    // layout 1: one per car number
    std::vector<engine::GameObject*> Envoirenments;  // [0] the row, [1]..[8] the regions
    engine::Transform* camPivot = nullptr;           // its first child carries the camera
    engine::GameObject* unlockImage = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* crediText = nullptr;
    engine::Text* totalMoney = nullptr;
    engine::Text* nextCar = nullptr;
    engine::Text* totalCard = nullptr;
    StringSO* rewardMoneyText = nullptr;
    engine::Button* buyButton = nullptr;  // its first child's text is the "Buy" caption
    engine::GameObject* UpgradeArea = nullptr;
    engine::GameObject* moneyParticle = nullptr;
    engine::GameObject* giftBox = nullptr;
    engine::Animator* anm_darkPanel = nullptr;
    engine::Button* hileButton = nullptr;
    std::string firstScene;  // the build's first scene, where the developer shortcut starts over

    std::vector<engine::Prefab> allCarsDirtyMerged;  // index = car model
    std::map<int, engine::Text*> myDisctionary;      // car number → its slot's price text
    int currentSlotIndex = 0;
    int startSlotIndex = 0;
    int FirstCarPos = 0, CurrentCarPos = 0, LastCarPos = 0;
    // Money above the next wreck's price; never a wrapped amount: 0 while money is short of it.
    uint64_t Credi = 0;
    float levelRewardMoney = 0;
    int currentCarPrice = 0;
    engine::Vector3 CamTargetPos{0};
    engine::GameObject* Car1 = nullptr;
    engine::Text* PriceText = nullptr;
    int offerCar = 0;
    bool isBuy = false;
    bool isStart = false;
    int levelDesingABTest = 0;
    int purchaseAB = 0;
    int minimumCameraBorder = 0, maximumCameraBorder = 0;
    std::array<int, kRegionCount + 1> CameraBorders{-1, 9, 24, 39, 59, 84, 109, 149, 199};
    std::array<engine::Vector3, kRegionCount> CameraPosition{{{-3.96f, 8, -12.78f},
                                                              {-3.96f, 8, -12.78f},
                                                              {-6, 9, -18},
                                                              {-3.96f, 8, -12.78f},
                                                              {-3.44f, 6.7f, -16.54f},
                                                              {-8.43f, 7.92f, -15.95f},
                                                              {-3.96f, 8, -12.78f},
                                                              {-6.65f, 6.63f, -18.62f}}};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BuyCarButton();
    // The hub's arrows: one car back or on, as a swipe selects it and only when a swipe would count.
    void BrowsePrevious();
    void BrowseNext();
    void ClickGarageBtn();
    void Hile();
    void CrediImport();
    void ImportInfo();
    void WriteMoney();
    void CalculateEconomy();
    // True when the last level has been passed and the game was reset.
    bool RestartGame();
    void ResetShopAndOffer();
    static void ResetShopAndOffer(GameData& data);
    // The developer shortcut both hubs share: everything unlocked and plenty of money, stored, then
    // `firstScene` opened again ("" stays).
    static void Hile(GameData& data, const std::string& firstScene);
    void OpenCloseEnvoirenments();
    void SlotAyarlama(int offset);
    void SlotAyarlama2(int offset);

    // The three conditions of the buy button.
    bool CanBuySelected() const;
    // money above the next wreck's price, 0 when short.
    static uint64_t SpendableMoney(const GameData& data);
    // Car numbers from 50 on reuse models 16–49.
    static int ModelOfCar(int carNumber);
    // Economy price of car number s (what its sign shows), halves to even.
    static int32_t SlotPrice(int carNumber);
    // The first region (0–7) whose last car number is at or above carNumber; -1 past the last.
    int RegionOfCar(int carNumber) const;
    bool ShopReady() const;
    bool CanBrowse() const;

  private:
    engine::Routine StartPurchase();
    engine::Routine StartPurchaseV2();
    engine::Routine ChangeCar();
    engine::Routine ChangeCarV2();
    engine::Routine BuyCarButtonFunction();
    engine::Routine WaitForGesture();

    void MergeTemplates();
    void BeginSetUp();
    void BuildStartSlots();
    void FinishSetUp();
    void BuildSlot(int carNumber, bool positioned);
    bool IsValidCar(int carNumber) const;
    int LowerBound() const;
    int UpperBound() const;
    void SelectPrevious();
    void SelectNext();
    void AfterSelection();
    engine::Vector3 SlotTarget(int carNumber) const;
    void FollowTarget();
    bool IsBought(int carNumber) const;
    void ShowSold(engine::Text* text) const;
    void SetText(engine::Text* text, const std::string& value) const;

    engine::Vector2 pressPoint_{0};
    engine::Vector2 releasePoint_{0};
};
