#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

class offerGiftController;
struct GameData;
namespace engine {
class GameObject;
class PostProcessVolume;
struct PostProcessProfile;
class Text;
}  // namespace engine

// The plate puzzle of the licence-plate hub: it gives the car on the spot a plate of three digits
// and three letters, puts those characters on the six keys of the keypad (in a shuffled order,
// a key with a random character where the plate has fewer different ones), shows the typing hint
// to new players and blurs the world behind the offers.
class LicensePlateManager : public engine::Component {
  public:
    // E stands twice, so it is drawn twice as often as any other letter.
    static constexpr const char* kAlphabet = "ABCEEFGHKLMNRSTUVXZ";
    static constexpr int kAlphabetLength = 19;
    static constexpr const char* kPlateTag = "CarPlate";
    static constexpr int kKeysPerKind = 3;

    GameData* gamedata = nullptr;
    std::vector<engine::Text*> NumberValueText;  // the three digit-key labels
    std::vector<engine::Text*> LetterValueText;  // the three letter-key labels
    engine::GameObject* TutorialObject = nullptr;
    engine::PostProcessVolume* BlurPostVolume = nullptr;
    std::shared_ptr<engine::PostProcessProfile> BlurPostProfile;
    offerGiftController* OfferGiftController = nullptr;

    engine::Text* MonitorCoordinateText = nullptr;  // the plate on the car
    int CoordinateValue = 0;                        // 100–998
    std::string myString;                           // the plate's letters
    std::string CoordinateValueString;
    std::vector<char> CoordinateCharValue;  // the number's characters for the keys
    std::vector<char> LetterCharValue;      // the letters' characters for the keys
    bool CharValue = false;
    static inline bool TutorialValue = false;  // the player touched the screen since the scene started

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void CoordinateSetFunction();
    void TutorialSet();
    void BlurShowOffers();

    // The characters the keys must carry for this text: each one in order, except that a repeat of
    // the only one listed so far is left out.
    static std::vector<char> KeyCharacters(const std::string& text);
    // Swaps each label with a random one at or after it.
    static void ShuffleLabels(std::vector<engine::Text*>& labels);
    // Keys 0… show the listed characters; the keys left over show `filler()`.
    static void FillKeys(const std::vector<engine::Text*>& labels, const std::vector<char>& characters,
                         char (*filler)());
    static char RandomLetter();
    static char RandomDigit();  // 0–8

  private:
    bool FindPlate();
};
