#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

class AudioManager;
class D_ModifiedCarReferences;
struct BoolSO;
struct GameData;
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The marketplace: a row of cars for sale at fixed prices. Swipes step from car to car; a car not
// owned can be bought with the money above the next wreck's price; an owned one can be customised
// or driven (the first ride free, later ones after a video).
class MarketManager : public engine::Component {
  public:
    static MarketManager* instance;
    static constexpr float kSwipeDistance = 200;
    static constexpr float kWinEffectSeconds = 2;
    static constexpr int kFirstCarNumber = 6;  // in the customisation scene's car list
    static constexpr int kFirstCarsRemembered = 2;

    std::vector<engine::GameObject*> cars;
    std::vector<int> modifiedPriceDataIndex;
    engine::Transform* cameraPrivot = nullptr;
    GameData* gameData = nullptr;
    engine::Button* btn_BuyCar = nullptr;
    engine::Animator* BuyButtonAni = nullptr;
    engine::Text* BuyText = nullptr;
    engine::GameObject* BuyButtonWhiteLine = nullptr;
    engine::Button* btn_Modified = nullptr;
    engine::Animator* UpgradeButtonAni = nullptr;
    engine::Text* CustomizationText = nullptr;
    engine::GameObject* CustomizationWhiteLine = nullptr;
    engine::GameObject* btn_Drives = nullptr;
    engine::Button* driveButs = nullptr;  // the rewarded drive button
    BoolSO* driveButInt = nullptr;
    engine::Animator* DriveButtonAni = nullptr;
    engine::Text* DriveText = nullptr;
    engine::GameObject* DriveWhiteLine = nullptr;
    engine::GameObject* drive_ComingSoon = nullptr;
    engine::Button* btn_Home = nullptr;
    engine::Text* txt_Money = nullptr;
    engine::GameObject* winEffect = nullptr;
    engine::GameObject* pnl_Lock = nullptr;
    engine::GameObject* pnl_Unlock = nullptr;
    AudioManager* audioManager = nullptr;

    std::vector<D_ModifiedCarReferences*> carReferences;
    int currentSlotIndex = 0;
    int32_t credi = 0;
    engine::Vector3 targetCamPos{0};
    engine::GameObject* VideoIcon = nullptr;
    engine::Image* videoImage = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void ExitHome();
    void OpenModifiedScene();
    void BuyCar();
    void GetRideCar();
    void DriveButton();

    void CheckCar();
    void LoadCarPrice();
    void WriteMoney();
    // One gesture from press to release: a swipe to the right shows the previous car, any other
    // swipe the next; every release refreshes the view.
    void Swipe(engine::Vector2 press, engine::Vector2 release);

    bool Owned(int car) const;
    int32_t Price(int car) const;
    int CarCount() const { return static_cast<int>(cars.size()); }

  private:
    engine::Routine f_Start();
    engine::Routine ChangeCar();
    engine::Routine OpenEffect();
    void OpenDriveScene();
    void BuyLook(bool usable);
    void NotOwnedLook();
    void OwnedLook();
    void CustomizationColorAdjusment(float alpha);
    void DriveColorAdjusment(float alpha);
    void BuyColorAdjusment(float alpha);
    void AimCamera(bool jump);
    bool DriveOffered() const;
    D_ModifiedCarReferences* Reference(int car) const;
};
