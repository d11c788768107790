#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

class AudioManager;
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

// The garage of the won special cars: the won ones uncovered in the order they were won, the
// others under covers in the bays after them. Swipes step from bay to bay; a won car can be
// customised or driven (the first ride free, later ones after a video).
class GarageManager : public engine::Component {
  public:
    static GarageManager* instance;
    static constexpr int kBays = 6;
    static constexpr float kSwipeDistance = 200;

    GameData* gameData = nullptr;
    engine::Transform* camPivot = nullptr;
    std::vector<engine::Transform*> CamPoses;
    std::vector<engine::GameObject*> Cars;
    std::vector<engine::GameObject*> Clouths;
    std::vector<engine::Transform*> CarSlots;
    std::vector<engine::Transform*> ClouthPositions;
    engine::Button* UpgradeButton = nullptr;
    engine::Animator* UpgradeButtonAni = nullptr;
    engine::Text* CustomizationText = nullptr;
    engine::GameObject* CustomizationWhiteLine = nullptr;
    engine::Button* garageDriveButton = nullptr;  // the rewarded drive button
    BoolSO* garageDriveInteractive = nullptr;
    engine::Animator* DriveButtonAni = nullptr;
    engine::Text* DriveText = nullptr;
    engine::GameObject* DriveWhiteLine = nullptr;
    engine::GameObject* ComingSoonText = nullptr;
    AudioManager* audioManager = nullptr;

    int currentCamIndex = -1;
    int currentSlotIndex = 0;
    int OpenCarCounter = -1;
    int TotalCarCounter = 0;
    std::array<int, kBays> GarageOrderIDs{};
    int CurrentCarID = 0;
    engine::GameObject* VideoIcon = nullptr;
    engine::Image* videoImage = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void home();
    void OpenModifiedScene();
    void GetRideCar();

    void PlaceCars();
    // One swipe from press to release: to the right shows the previous bay, any other the next.
    void Swipe(engine::Vector2 press, engine::Vector2 release);
    bool BayHoldsWonCar(int bay) const { return OpenCarCounter >= bay; }

  private:
    engine::Routine ChangeCar();
    void OpenDriveScene();
    void EnabledLook();
    void DisabledLook();
    void CustomizationColorAdjusment(float alpha);
    void DriveColorAdjusment(float alpha);
    void PutInBay(int car, int bay, bool won);
    bool DriveOffered() const;
};
