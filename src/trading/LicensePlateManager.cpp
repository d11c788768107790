/*
 * Makes up the plate for the car on the spot and lays its characters out on the keypad. Start, or
 * a later Update if the plate object is not there yet, finds the plate's text by tag; then the
 * number and letters are drawn, the key labels shuffled and filled, and the plate written. Two
 * events drive the rest: the start of the plate step may show the typing hint, and the opening of
 * the offers switches the blur profile.
 */
#include "trading/LicensePlateManager.h"

#include <utility>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Text.h"
#include "trading/offerGiftController.h"

void LicensePlateManager::OnEnable() {
    EventManager::EnterLicensePlate.Add(this, [this] { TutorialSet(); });
    EventManager::ShowOffers.Add(this, [this] { BlurShowOffers(); });
}

void LicensePlateManager::OnDisable() {
    EventManager::EnterLicensePlate.Remove(this);
    EventManager::ShowOffers.Remove(this);
}

void LicensePlateManager::Start() {
    if (OfferGiftController) OfferGiftController->ImportData();
    if (FindPlate()) CoordinateSetFunction();
    // Static, so a touch in an earlier scene would otherwise still suppress the hint in this one.
    TutorialValue = false;
    if (OfferGiftController) {
        OfferGiftController->ImportData();
        OfferGiftController->giftBoxStart();
    }
}

// The car on the spot may be shown after this manager starts: its plate is looked for until found.
void LicensePlateManager::Update() {
    // FindPlate stores the text it finds, so the search ends there and the plate is not drawn
    // again on later frames.
    if (!MonitorCoordinateText && FindPlate()) CoordinateSetFunction();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (TutorialObject) TutorialObject->SetActive(false);
        TutorialValue = true;
    }
}

bool LicensePlateManager::FindPlate() {
    engine::GameObject* plate = engine::GameObject::FindWithTag(kPlateTag);
    MonitorCoordinateText = plate ? plate->GetComponent<engine::Text>() : nullptr;
    return MonitorCoordinateText != nullptr;
}

// A plate is made only for a plate that was found, and its letters are this plate's alone: letters
// left from an earlier plate would make the plate longer than the six characters the keypad takes,
// and no entry could ever match it.
void LicensePlateManager::CoordinateSetFunction() {
    if (OfferGiftController) OfferGiftController->giftBoxStart();
    CoordinateCharValue.clear();
    LetterCharValue.clear();
    if (MonitorCoordinateText) MonitorCoordinateText->text.clear();

    // The upper bound is exclusive, and starting at 100 keeps the number at three digits; with
    // three letters the plate has the six characters the keypad expects.
    CoordinateValue = engine::Random::Range(100, 999);
    myString.clear();
    for (int i = 0; i < kKeysPerKind; ++i) myString += RandomLetter();
    CoordinateValueString = std::to_string(CoordinateValue);

    CoordinateCharValue = KeyCharacters(CoordinateValueString);
    LetterCharValue = KeyCharacters(myString);
    // Shuffling comes before filling: FillKeys deals characters in list order, so the shuffled
    // list is what scatters them over the keys.
    ShuffleLabels(NumberValueText);
    ShuffleLabels(LetterValueText);
    FillKeys(NumberValueText, CoordinateCharValue, RandomDigit);
    FillKeys(LetterValueText, LetterCharValue, RandomLetter);

    if (MonitorCoordinateText) MonitorCoordinateText->text = CoordinateValueString + myString;
}

// For "557" the second 5 is skipped, giving 5 and 7 and leaving one key to the filler. For "575"
// or "577" all three are listed, since by the repeat the list already holds two.
std::vector<char> LicensePlateManager::KeyCharacters(const std::string& text) {
    std::vector<char> listed;
    for (char c : text) {
        bool repeatOfTheOnlyOne = listed.size() == 1 && listed[0] == c;
        if (!repeatOfTheOnlyOne) listed.push_back(c);
    }
    return listed;
}

void LicensePlateManager::ShuffleLabels(std::vector<engine::Text*>& labels) {
    const int count = static_cast<int>(labels.size());
    // Position i draws from itself to the end, so with three labels the last one can only swap
    // with itself. The caller's list is reordered, not the keys on screen.
    for (int i = 0; i < count; ++i) std::swap(labels[i], labels[engine::Random::Range(i, count)]);
}

void LicensePlateManager::FillKeys(const std::vector<engine::Text*>& labels,
                                   const std::vector<char>& characters, char (*filler)()) {
    for (size_t key = 0; key < labels.size(); ++key) {
        // The filler runs just for surplus keys and may repeat a plate character, which does no
        // harm because the needed ones are already placed.
        char shown = key < characters.size() ? characters[key] : filler();
        if (labels[key]) labels[key]->text = std::string(1, shown);
    }
}

char LicensePlateManager::RandomLetter() {
    return kAlphabet[engine::Random::Range(0, kAlphabetLength)];
}

char LicensePlateManager::RandomDigit() {
    return static_cast<char>('0' + engine::Random::Range(0, 9));
}

void LicensePlateManager::TutorialSet() {
    // The hint is for levels 0 and 1, and a touch made before the plate step begins already rules
    // it out.
    if (!TutorialValue && TutorialObject && gamedata && gamedata->level < 2) TutorialObject->SetActive(true);
}

void LicensePlateManager::BlurShowOffers() {
    if (BlurPostVolume) BlurPostVolume->profile = BlurPostProfile;
}
