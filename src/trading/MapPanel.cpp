/*
 * Animates the region map of the purchase hub and turns a tap on a region into a car choice.
 * OpenPanel derives the current region and its limits from the player's level, and the path
 * coroutine reads those limits to decide which buttons are usable and how far the path fills.
 * While changeCarReady is true, the hub's swipe loop for the positioned layout waits. A region tap
 * picks its car through CarOfRegion, saves the record and loads the purchase scene.
 */
#include "trading/MapPanel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "telemetry/ZembloManager.h"

MapPanel* MapPanel::instance = nullptr;

namespace {

// Nine borders for eight regions: region i runs from entry i up to, but not including, entry i +
// 1, so car 25 opens region 2.
constexpr std::array<int, MapPanel::kRegionCount + 1> kRegionStarts{0, 10, 25, 40, 60, 85, 110, 150, 200};
constexpr float kGrowPerFrame = 0.25f;
constexpr float kFillPerFrame = 0.1f;

engine::GameObject* DoneMark(engine::Button* button) {
    if (!button || button->transform().childCount() == 0) return nullptr;
    return button->transform().GetChild(0)->gameObject();
}

void ShowMark(engine::Button* button, bool on) {
    if (engine::GameObject* mark = DoneMark(button)) mark->SetActive(on);
}

}  // namespace

void MapPanel::Awake() {
    instance = this;
}

void MapPanel::OnDestroy() {
    // Cleared only by its current owner, so a panel that registered itself in the meantime stays
    // reachable.
    if (instance == this) instance = nullptr;
}

void MapPanel::Start() {
    // Missing only in a bare test scene (start-up reports any other loss): the default layout.
    int layout = ZembloManager::instance ? ZembloManager::instance->purchaseAB : 0;
    if (layout == 0 && mapButton) mapButton->gameObject()->SetActive(false);
    // The index is captured by value and null entries are skipped without renumbering, so a
    // button's place in the list is its region number.
    for (size_t i = 0; i < levelButtons.size(); ++i)
        if (levelButtons[i])
            levelButtons[i]->onClick.Add(this, [this, i] { OpenTemplate(static_cast<int>(i)); });
}

void MapPanel::OpenPanel() {
    CameraBorders = kRegionStarts;
    int level = gameData ? gameData->level : 0;
    for (int i = 0; i < kRegionCount; ++i) {
        // Level 30 stops at i = 2, which gives minLimit 25, maxLimit 40 and countLimit 2.
        if (level < CameraBorders[i + 1]) {
            minLimit = CameraBorders[i];
            countLimit = i;
            maxLimit = CameraBorders[i + 1];
            break;
        }
    }
    CalculateEnvoirenments();
    changeCarReady = true;
}

void MapPanel::ClosePanel() {
    changeCarReady = false;
}

void MapPanel::CalculateEnvoirenments() {
    CalculatePathPos();
}

void MapPanel::CalculatePathPos() {
    // An animation still running from an earlier opening would go on changing the same fills and
    // scales, so it is stopped before the new one resets them.
    StopAllCoroutines();
    StartCoroutine(F_CalculatePathPos());
}

void MapPanel::ResetPath() {
    for (engine::Image* image : path)
        if (image) image->SetFillAmount(0);
    for (engine::Image* image : pathBackground)
        if (image) image->SetFillAmount(0);
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        engine::Button* button = levelButtons[i];
        if (!button) continue;
        ShowMark(button, false);
        button->transform().SetLocalScale({0, 0, 0});
        button->interactable = EditorControl || static_cast<int>(i) <= countLimit;
    }
}

engine::Routine MapPanel::F_CalculatePathPos() {
    ResetPath();
    for (engine::Button* button : levelButtons) {
        if (!button) continue;
        for (float scale = 0; scale < 1;) {
            scale = std::min(1.0f, scale + kGrowPerFrame);
            button->transform().SetLocalScale({scale, scale, scale});
            co_await engine::NextFrame{};
        }
    }
    for (engine::Image* image : pathBackground) {
        if (!image) continue;
        while (image->fillAmount() < 1) {
            image->SetFillAmount(image->fillAmount() + kFillPerFrame);
            co_await engine::NextFrame{};
        }
    }
    // Regions before the current one fill completely and get their mark; the current one is
    // handled separately below.
    int regions = std::min<int>(countLimit, static_cast<int>(path.size()));
    for (int i = 0; i < regions; ++i) {
        if (!path[i]) continue;
        while (path[i]->fillAmount() < 1) {
            path[i]->SetFillAmount(path[i]->fillAmount() + kFillPerFrame);
            co_await engine::NextFrame{};
        }
        if (i < static_cast<int>(levelButtons.size())) ShowMark(levelButtons[i], true);
    }
    if (countLimit >= static_cast<int>(path.size()) || !path[countLimit] || maxLimit <= minLimit) co_return;
    int level = gameData ? gameData->level : 0;
    // With level 30 between 25 and 40 the goal is 5 / 15, so the fill goes 0.1, 0.2, 0.3 and ends
    // at about 0.33.
    float goal = std::clamp(static_cast<float>(level - minLimit) / static_cast<float>(maxLimit - minLimit),
                            0.0f, 1.0f);
    engine::Image* own = path[countLimit];
    while (own->fillAmount() < goal) {
        own->SetFillAmount(std::min(goal, own->fillAmount() + kFillPerFrame));
        co_await engine::NextFrame{};
    }
    if (countLimit < static_cast<int>(levelButtons.size())) ShowMark(levelButtons[countLimit], true);
}

int MapPanel::CarOfRegion(int region, int level) {
    if (region < 0 || region >= kRegionCount) return -1;
    int first = kRegionStarts[region];
    bool lastRegion = region == kRegionCount - 1;
    // The last region has no upper end. At level 30, region 2 gives car 30, while region 1 gives
    // its first car, 10.
    bool inside = level > first && (lastRegion || level < kRegionStarts[region + 1]);
    return inside ? level : first;
}

void MapPanel::OpenTemplate(int region) {
    if (!gameData) return;
    int car = CarOfRegion(region, gameData->level);
    if (car >= 0) gameData->currentCarID = car;
    // Saved before the scene change because the purchase scene reloads the stored record when it
    // starts.
    DataManager::Save(*gameData);
    engine::SceneManager::LoadScene("PurchaseScene");
}
