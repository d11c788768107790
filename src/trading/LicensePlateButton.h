#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

class AudioManager;
namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One key of the plate keypad, and the enter, delete and open-offers buttons: once the car has
// arrived, keys add their character to the entry (six at most), enter compares the entry with
// the plate (right: the car card; wrong: a shake and an empty entry), delete clears the entry,
// and the card's button opens the offers. Keys sink while pressed.
class LicensePlateButton : public engine::Component {
  public:
    static constexpr int kPlateLength = 6;
    static constexpr float kPressTime = 0.15f;
    static constexpr float kVolumeStep = 0.005f;

    engine::Text* PurchasePriceText = nullptr;  // the car card's three texts
    engine::Text* ExpensesText = nullptr;
    engine::Text* MınSalePriceText = nullptr;
    engine::Transform* MotherObject = nullptr;  // the key's moving part
    engine::Vector3 StartPos{0}, NewPos{0};     // its rest and pressed local positions
    engine::Text* LocalValueText = nullptr;     // the typed entry
    engine::GameObject* LicenseCanvas = nullptr;
    engine::GameObject* CarDetailCanvas = nullptr;
    engine::Transform* cameraShake = nullptr;  // shaken on a wrong entry
    std::vector<engine::GameObject*> GameMenuItem;
    engine::AudioSource* BackgroundSound = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Color EnterMaterial{0.2f, 1, 0.35f, 1};  // the enter lamp's colour after a right entry
    engine::Image* EnterMesh = nullptr;              // the enter lamp
    engine::Text* label = nullptr;                   // the key's own label

    engine::Text* ButtonText = nullptr;
    engine::Text* MonitorValueText = nullptr;  // the plate on the car
    bool ActiveValue = false;                  // the plate step has begun

    static inline bool EnterActiveValue = false;  // six characters typed: enter may be pressed
    static inline bool VolumeClose = false;       // fade the background sound out
    static inline engine::Vector3 NewCamPos{0};   // where the plate is

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void KeyboardButtonClick();
    void KeyboardButtonUp();
    void EnterButtonClick();
    void DeleteButtonClick();
    void OfferOpen();

    void ActiveSet();
    void PlateSet(engine::Text* text, engine::Vector3 position);
    void CarUIDetail(float minVal, float carPrice, float cost);

    // "---- 1017, 850, 116.9": each value to seven significant digits.
    static std::string DetailLine(float minVal, float carPrice, float cost);
    // Halves to the even neighbour, as a whole number.
    static std::string Whole(float value);

  private:
    void Press();
    void Click();
    bool EntryMatchesPlate();
    void ShakeCamera();
};
