#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SellType.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class AudioManager;
class IToolRewardPanel;
struct GameData;
namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The sale: three bidders make their offers one after another, the player sells to the one on
// screen or watches a video for the best, then claims it once or, after a second video, three
// times over. The money counts up, the car leaves and the next car comes. In the licence-plate
// flow the same component presents the car before its level and shows the offers only after the
// plate step.
class AuctionManager : public engine::Component {
  public:
    static AuctionManager* instance;
    static constexpr int kModelCount = 50;

    GameData* gameData = nullptr;
    IToolRewardPanel* animCont = nullptr;
    AudioManager* audioManager = nullptr;
    engine::GameObject* cars = nullptr;  // one child per car model, index = model number
    engine::Transform* finishPos = nullptr;
    engine::Transform* stand = nullptr;
    engine::Animator* anim = nullptr;  // on the offer panel: "nextOffer", "close"
    engine::GameObject* offerButtonArea = nullptr;
    engine::GameObject* MultiplierArea = nullptr;
    engine::GameObject* NoThanks = nullptr;
    engine::GameObject* nextOfferBtn = nullptr;
    engine::GameObject* nextOfferDisableButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* particles = nullptr;
    engine::Text* hiText = nullptr;
    engine::Text* offersCountText = nullptr;
    engine::Text* offerValueText = nullptr;
    engine::Text* totalMoney = nullptr;
    engine::Text* carValueText = nullptr;
    engine::Text* toolProfitText = nullptr;
    engine::Text* profitText = nullptr;
    engine::Image* avatarImage = nullptr;
    engine::Image* talkCloud = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> avatars;  // at least five
    std::vector<engine::Color> talkColors;                 // [0] not lower, [1] lower than before

    std::vector<int32_t> offers;
    std::vector<std::shared_ptr<engine::Sprite>> selectAvatars;
    int offerCount = 3;
    int currentOffer = 0;
    int maxIndex = 0;
    int SellCarID = 0;
    int selectSequence = 0;
    int carPrice = 0;
    int totalUpgradeMoney = 0;
    float minVal = 0, profit = 0, cost = 0;
    bool GG = false;
    bool stop = false;
    bool nextOfferWait = false;
    bool bestPick = false;
    bool firstOpen = false;
    bool offerCarControl = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NextOffer();
    void Sell();
    void GetBestPick();
    void GetSellMultiplier();
    void NoThanksSell();
    void SellTypeControl(SellType type);
    void ShowOffers();
    void Settings();

    // Car numbers from 50 on cycle through models 16–49.
    static int ModelOfCar(int carId);
    // The restoration level of car index c: c + 1 up to car 49, then 17–50 over and over.
    static int LevelOfCar(int currentCarID);
    // The first of the largest among the first `count` offers.
    static int IndexOfBest(const std::vector<int32_t>& offers, int count);
    // "+$1.017", or "-$12" for a loss.
    static std::string SignedMoney(int64_t amount);
    // offers[currentOffer - 1]; 0 before the first is shown.
    int32_t OfferOnScreen() const;

  private:
    void ArrangeOffers();
    void ChoosePortraits();
    void LogOffers() const;
    void ShowCar();
    void UIvalueImport();
    void ShowOfferTexts(int32_t offer);
    void OpenClaimArea();
    void SetText(engine::Text* text, const std::string& value) const;
    int32_t BestOffer() const;
    void MoveCar();
    void LoadOneTimeOffer();
    engine::Routine ShowNextOfferLater();
    engine::Routine ReleaseNextOffer();
    engine::Routine ShowNoThanksLater();
    engine::Routine MoneyCounter();
    engine::Routine waitNextScene();
    void SaveBookedSale() const;
    static void AdvanceToNextCar(GameData& data);

    static int Expertise();
    static std::string T(int n);
};
