/*
 * Runs the reward box as a chain of steps that share GameData::gamePhysics. BoxAnim draws the
 * stored lock, and unlockSystem starts the lockBox coroutine, which either goes on to NextScene by
 * itself or stops at the open button. OpenBoxAnim plays the opening, while openBox counts the
 * unlock and closes the lock again. The stored share is the lock that remains, so it falls from 1
 * to 0 while the text rises. Scene pointers may be null, but BoxAnim, lockBox, openBox and
 * NextScene need gameData.
 */
#include "upgrades/physicPanelController.h"

#include <cstdio>

#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/EventManagement.h"
#include "core/GameData.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

namespace {

// The run's remote values, missing only in a bare test scene or a level opened directly (start-up
// reports any other loss): the default variants apply.
const ZembloManager* Variants() {
    return ZembloManager::instance;
}

int Expertise() {
    return Variants() ? Variants()->expertiseAB : 0;
}

std::string Percent(const std::string& number) {
    // The sign goes in front of the number, so 25 is shown as %25.
    std::string text = "%";
    text += number;
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void physicPanelController::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void physicPanelController::Start() {
    int order = Variants() ? Variants()->levelOrderAB : 0;
    // Changing the list entry once lets PresentTool(0) pick the right picture without knowing the
    // level order.
    if ((order == 2 || order == 3) && !physicSprite.empty()) physicSprite[0] = grindpaintSprite;
    // A lock at 0 or below belongs to a box that is already full. Left there, the next run would
    // count upwards from %100.
    if (gameData && gameData->gamePhysics.lockPhysicPercent <= 0) gameData->gamePhysics.lockPhysicPercent = 1;
}

void physicPanelController::BoxAnim() {
    Show(boxArea, true);
    if (physicBoxLocked) physicBoxLocked->SetFillAmount(gameData->gamePhysics.lockPhysicPercent);
    if (anim) anim->SetBool("boxAnim", true);
}

void physicPanelController::unlockSystem() {
    StartCoroutine(lockBox());
}

void physicPanelController::ShowPercent(const std::string& text) {
    if (percentText) percentText->text = text;
}

// The animation and the record move separately: the loop changes only percent, the lock image and
// the text, and the record drops once afterwards. A coroutine stopped during the loop therefore
// leaves the stored lock as it was.
engine::Routine physicPanelController::lockBox() {
    GamePhysics& box = gameData->gamePhysics;
    const float start = box.lockPhysicPercent;
    if (audioManager) audioManager->BoxAudio();
    textPercent = static_cast<int>((1 - start) * 100);
    percent = start;
    ShowPercent(Percent(std::to_string(textPercent)));
    // The loop covers 0.24, just short of the quarter, and the text written from the record
    // supplies the end value. From a lock of 1 the text climbs from %0 to about %24 and then
    // settles on %25.
    const float end = start - 0.24f;
    while (percent > end) {
        engine::Services::Haptics().Pulse(engine::HapticPulse::Selection);
        percent -= 0.01f;
        if (physicBoxLocked) physicBoxLocked->SetFillAmount(physicBoxLocked->fillAmount() - 0.01f);
        ++textPercent;
        ShowPercent(Percent(std::to_string(textPercent)));
        co_await engine::Seconds{0.07f};
    }
    co_await engine::NextFrame{};
    // A quarter is exact in binary floating point, so four sales take the lock through 0.75, 0.5
    // and 0.25 to exactly 0, and the full-box test below can rely on it.
    box.lockPhysicPercent -= 0.25f;
    char filled[32];
    std::snprintf(filled, sizeof filled, "%.0f", static_cast<double>((1 - box.lockPhysicPercent) * 100));
    ShowPercent(Percent(filled));
    if (box.lockPhysicPercent <= 0) {
        if (audioManager) audioManager->fullBoxAudio();
        ShowPercent("");
        Show(effect, true);
        Show(tapText, true);
        if (anim) anim->SetBool("boxEffect", true);
        Show(openBoxParticle, true);
        Show(openBoxButton, true);
        // A full box ends the coroutine without a scene change, because the player still has to
        // open it.
        co_return;
    }
    co_await engine::Seconds{0.35f};
    NextScene();
}

void physicPanelController::OpenBoxAnim() {
    if (audioManager) audioManager->unlockBoxAudio();
    Show(effect, false);
    Show(tapText, false);
    Show(openBoxButton, false);
    if (anim) anim->SetBool("openBox", true);
}

void physicPanelController::openBox() {
    Show(boxArea, false);
    GamePhysics& box = gameData->gamePhysics;
    // The count is the index of the tool being unlocked, so it must be read before it goes up: the
    // first box shows tool 0 and leaves the count at 1.
    PresentTool(box.unlockPhysicCount);
    box.unlockPhysicCount = Money::AddInt32(box.unlockPhysicCount, 1);
    box.lockPhysicPercent = 1;
}

void physicPanelController::PresentTool(int v) {
    Show(physicArea, true);
    // Four pictures come with the scene; a fifth box has none to show.
    if (physicGround && v >= 0 && v < static_cast<int>(physicGroundSprite.size()))
        physicGround->sprite = physicGroundSprite[v];
    if (physicObject && v >= 0 && v < static_cast<int>(physicSprite.size()))
        physicObject->sprite = physicSprite[v];
    TranslateToolText(v);
    if (anim) anim->SetBool("physicAnim", true);
}

void physicPanelController::TranslateToolText(int v) {
    if (!toolText) return;
    // Made by the start-up scene and kept; a bare test scene keeps the text's own font.
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*toolText);
    auto T = [](int n) { return TextTranslation::Read(n); };
    // The first two boxes name a pair of tools and the next two a single one. From 4 on the text
    // keeps its last content.
    switch (v) {
        case 0:
            toolText->text = Quoted(T(40) + " & " + T(41));
            break;
        case 1:
            toolText->text = Quoted(T(42) + " & " + T(43));
            break;
        case 2:
            toolText->text = Quoted(T(44));
            break;
        case 3:
            toolText->text = Quoted(T(45));
            break;
        default:
            break;
    }
}

void physicPanelController::OpenAnim() {
    if (anim) anim->SetBool("physicOpen", true);
}

// Once per visit: a second tap on the continue control before the next scene opens would skip a
// car.
void physicPanelController::NextScene() {
    if (leaving_) return;
    leaving_ = true;
    GameData& data = *gameData;
    engine::PlayerPrefs::SetInt(PrefKeys::giftBox, 0);
    data.toolRewardMoney = false;
    data.modifiedRewardMoney = false;
    if (Expertise() == 0) {
        data.currentCarID = Money::AddInt32(data.currentCarID, 1);
        DataManager::Save(data);
    }
    data.carInfo.Sync(Economy::CarPriceFormula(data.carInfo.floatPrice, data.carInfo.carID));
    DataManager::Save(data);
    // Counts 0, 5, 10 and so on qualify. The list holds the indexes of offer cars whose flag is
    // still unset, so pick 2 opens RewardLevel3. When every flag is set the list is empty and the
    // ordinary scene follows.
    if (data.offerCounter % 5 == 0) {
        std::vector<int> missing;
        for (size_t i = 0; i < data.offerCarInfo.size(); ++i)
            if (!data.offerCarInfo[i]) missing.push_back(static_cast<int>(i));
        if (!missing.empty()) {
            offerCarControl = true;
            int pick = missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
            engine::SceneManager::LoadScene("RewardLevel" + std::to_string(pick + 1));
        }
    }
    if (!offerCarControl)
        EventManagement::onCallLoadLevel(Expertise() != 0 ? LoadLevelType::NewPurchaseScene
                                                          : LoadLevelType::PurchaseScene);
}
