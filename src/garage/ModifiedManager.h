#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Object.h"

class AudioManager;
class ModifiedObject;
struct GameData;
struct ModifiedData;
struct ModifiedPriceData;
struct info_ModifiedData;
namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The customisation scene: one car on a turning stand with a marker on each customisable spot.
// A marker opens that part's shop of seven variants (0-2 and 4-5 for money, 3 and 6 for a
// video): try on, buy, fit. Money above the next wreck's price is all that can be spent; a video
// once per sale adds the wreck's price as bonus money.
class ModifiedManager : public engine::Component {
  public:
    static ModifiedManager* instance;
    static constexpr int kItems = 7;
    static constexpr engine::Vector3 kHomeFocus{-0.03f, 0.5918786f, 0.9202042f};
    static constexpr float kHomeFov = 65;
    static constexpr float kSpotFov = 40;
    static constexpr float kTutorialSeconds = 3;

    // The shop's widgets of one item, found by name under its row child.
    struct Item {
        engine::Image* image = nullptr;
        engine::Image* background = nullptr;
        engine::Text* priceText = nullptr;
        engine::Button* buyButton = nullptr;
        engine::Button* previewButton = nullptr;
        engine::GameObject* tik = nullptr;     // owned mark
        engine::GameObject* mark = nullptr;    // price mark of a money item
        engine::GameObject* rwText = nullptr;  // the video item's caption
    };

    const ModifiedPriceData* modifiedPriceData = nullptr;
    GameData* gameData = nullptr;
    std::vector<engine::GameObject*> cars;  // 0-5: the offer cars, 6 on: marketplace cars
    engine::GameObject* pnl_Shop = nullptr;
    engine::GameObject* pnl_Tutorial = nullptr;
    engine::Transform* Items = nullptr;
    engine::GameObject* exitHomeButton = nullptr;
    engine::Button* btn_CloseShop = nullptr;
    engine::Text* headerText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Button* rewardMoneyButton = nullptr;  // the bonus-money video button
    engine::Text* rewardMoneyText = nullptr;
    std::vector<engine::Text*> lockTexts;
    engine::Text* rWinMoneyText = nullptr;
    engine::Animator* rwButtonAnim = nullptr;
    engine::Transform* stand = nullptr;
    AudioManager* audioManager = nullptr;

    int currentCarID = 0;
    int currentPriceDataID = 0;
    uint64_t Credi = 0;
    float rewardMoney = 0;
    info_ModifiedData* infoModifiedData = nullptr;
    ModifiedObject* target = nullptr;
    std::vector<engine::GameObject*> modifiedObjects;
    std::vector<int> modifiedPrice;
    int currentModifiedID = 0;
    bool buyButtonIsActive = false;
    std::vector<Item> items;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void ExitButton();
    void CallCarModified();
    void CloseShopPanel();
    void PreviewModifiedObject(int item);
    void BuyModifiedObject();
    void BuyModifiedObjectReward();

    void OpenShopPanel(const std::vector<engine::GameObject*>& variants,
                       const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
                       const std::vector<int>& prices, info_ModifiedData& part, ModifiedObject* spot);
    void FocusCamera(float x, float y, float z, float fov);
    bool GetBuyButtonIsActive() const { return buyButtonIsActive; }

    // Static: load and save of a car's record, for every scene that shows a customised car.
    static void Load(ModifiedData& record);
    static void Save(const ModifiedData& record);

    void WriteMoney();
    void Load();
    void SelectShopButton(int item);
    void WriteHeaderText(int type);
    void CustomizeCountControl();
    void CustomizeUIOptions();
    void CarModified();
    void CarModifiedShop();

    static bool IsVideoItem(int item) { return item == 3 || item == 6; }
    // Whether a money item at that price can be bought with `credi` now.
    static bool Affordable(int item, int price, uint64_t credi);
    bool FromMarketplace() const;
    bool ShopOpen() const { return !buyButtonIsActive; }

  private:
    engine::Routine RotateStand();
    engine::Routine CameraFocus(engine::Quaternion targetRotation, float fov);
    engine::Routine ShowTutorial();
    engine::Routine waitRW();
    void CollectItems();
    void WireItems();
    void CloseRwButtonsText(int item);
    void OpenButtonText(int item);
    void Fit(int item);
    bool Owned(int item) const;
    int ItemPrice(int item) const;
    void ShowBonusAmount();
    void StartStand();
    void StopStand();

    engine::Camera* camMain_ = nullptr;
    engine::RoutineHandle standRoutine_{};
    engine::RoutineHandle focusRoutine_{};
    bool standRunning_ = false;
    bool focusRunning_ = false;
};
