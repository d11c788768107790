/*
 * Plays two scenes, told apart by the active scene's name: the hub, where a plate is typed on a
 * keypad, and the scene after the level, where a reward box is opened. Act reads the plate and the
 * entry from the screen afresh and taps at most one key per call, so no typing progress is stored
 * between calls. In the hub a visible offer button goes before the keypad.
 */
#include "autoplay/PlateSkill.h"

#include "autoplay/BotContext.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"

namespace autoplay {
namespace {

constexpr const char* kKeys[] = {"DigitKey0",  "DigitKey1",  "DigitKey2",
                                 "LetterKey0", "LetterKey1", "LetterKey2"};

std::string TextOf(engine::GameObject* object) {
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// The plate as the car shows it, and the entry as the strip above the keys shows it.
std::string PlateOnTheCar() {
    return TextOf(engine::GameObject::FindWithTag("CarPlate"));
}

std::string EntryOnScreen() {
    return TextOf(engine::GameObject::Find("PlateEntry"));
}

// The first non-empty text under the key is its label. A missing key gives an empty string, which
// can't equal the single character NextPress looks for.
std::string KeyLabel(const char* key) {
    engine::GameObject* object = engine::GameObject::Find(key);
    if (!object) return {};
    for (const engine::Text* text : object->GetComponentsInChildren<engine::Text>())
        if (!text->text.empty()) return text->text;
    return {};
}

}  // namespace

bool PlateSkill::Act(BotContext& context) {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene == kAfterLevel) return AfterLevel(context);
    if (scene != kHub) return false;
    if (context.look.Shown("OfferOpenButton")) {
        where_ = "the car card";
        context.Tap("OfferOpenButton");
        return true;
    }
    return TypePlate(context);
}

std::string PlateSkill::NextPress(const std::string& plate, const std::string& entry) {
    if (!plate.empty() && entry == plate) return "EnterButton";
    // For plate "12AB", entry "12" goes on to look for "A", while "13" or "12ABC" gives
    // DeleteButton. The size test also keeps plate[entry.size()] below inside the plate.
    if (entry.size() >= plate.size() || plate.compare(0, entry.size(), entry) != 0) return "DeleteButton";
    const std::string next(1, plate[entry.size()]);
    for (const char* key : kKeys)
        if (KeyLabel(key) == next) return key;
    return {};
}

bool PlateSkill::TypePlate(BotContext& context) {
    if (!context.look.Shown("EnterButton")) return false;  // the car is still rolling in
    const std::string plate = PlateOnTheCar(), entry = EntryOnScreen();
    where_ = "the plate keypad (plate " + plate + ", typed " + entry + ")";
    // NextPress would answer an empty plate with DeleteButton, so wait instead, still claiming the
    // screen.
    if (plate.empty()) return true;
    const std::string press = NextPress(plate, entry);
    if (!press.empty()) context.Tap(press);
    return true;
}

bool PlateSkill::AfterLevel(BotContext& context) {
    where_ = "the tool reward box after the level";
    if (!context.Tap("OpenBoxButton")) context.Tap("Continue");
    return true;
}

}  // namespace autoplay
