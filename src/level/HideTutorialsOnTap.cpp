/*
 * Shows a stage's gesture hint to players early in the game and takes it away again. Start leaves
 * at once when the hints are over; otherwise it opens the panel, fills the caption, sets the
 * animator flag and starts the Hide routine. Hide works through its optional waits in order and
 * then closes the hints. Without a HUD, Start shows nothing.
 */
#include "level/HideTutorialsOnTap.h"

#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "level/UIManager.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

const char* TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::TapAndHold:
            return "TapAndHold";
        case TutorialType::TapTap:
            return "TapTap";
        case TutorialType::Swipe:
            return "Swipe";
        case TutorialType::SwipeUp:
            return "SwipeUp";
    }
    return "";
}

// The numbers don't follow the enum order (FoamTutorial is 3 but gives 5, LeverTutorial is 5 but
// gives 4), so a cast can't replace this table.
int TutorialTextNumber(TutorialString tutorial) {
    switch (tutorial) {
        case TutorialString::GrindTutorial:
            return 1;
        case TutorialString::PaintTutorial:
            return 2;
        case TutorialString::HammerTutorial:
            return 3;
        case TutorialString::FoamTutorial:
            return 5;
        case TutorialString::WashTutorial:
            return 6;
        case TutorialString::LeverTutorial:
            return 4;
        case TutorialString::ScrapeTutorial:
            return 7;
        case TutorialString::ScrewTutorial:
            return 76;
        case TutorialString::LaserTutorial:
            return 77;
        case TutorialString::CableTutorial:
            return 78;
    }
    return 0;
}

// Level 30 still gets hints and level 31 does not. With no record here or on the HUD the level
// counts as 0, and the GameLoop key alone decides.
bool HideTutorialsOnTap::TutorialsOver() const {
    const GameData* data = gameData;
    if (!data)
        if (const UIManager* hud = SceneSingleton::Require<UIManager>("HideTutorialsOnTap::TutorialsOver"))
            data = hud->gameData;
    int level = data ? data->level : 0;
    return level > 30 || engine::PlayerPrefs::HasKey(PrefKeys::GameLoop);
}

void HideTutorialsOnTap::Start() {
    if (TutorialsOver()) return;
    UIManager* hud = SceneSingleton::Require<UIManager>("HideTutorialsOnTap::Start");
    if (!hud) return;
    if (hud->p_tutorialPanel) hud->p_tutorialPanel->SetActive(true);
    TypeTutorial();
    // Closing must come before the flag is set; afterwards it could close the hint just opened.
    hud->AllTutorialClose();
    if (hud->anmt_tutorialAnimator) hud->anmt_tutorialAnimator->SetBool(TutorialTypeName(tutorialType), true);
    StartCoroutine(Hide());
}

void HideTutorialsOnTap::TypeTutorial() {
    UIManager* hud = SceneSingleton::Require<UIManager>("HideTutorialsOnTap::TypeTutorial");
    engine::Text* caption = hud ? hud->txt_Swipe : nullptr;
    if (!caption) return;
    // Made by the start-up scene and kept; a bare test scene keeps the text's own font.
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*caption);
    caption->text = TextTranslation::Read(TutorialTextNumber(tutorial));
}

engine::Routine HideTutorialsOnTap::Hide() {
    // The touch is awaited before shownUntil is first asked, and a wait that isn't set is skipped.
    if (OnClickContinue)
        while (!engine::Input::GetMouseButtonDown(0)) co_await engine::NextFrame{};
    if (shownUntil)
        while (!shownUntil()) co_await engine::NextFrame{};
    co_await engine::RealSeconds{2};
    // Looked up again because the HUD may have gone during the waits.
    if (UIManager* hud = SceneSingleton::Require<UIManager>("HideTutorialsOnTap::Hide"))
        hud->AllTutorialClose();
}
