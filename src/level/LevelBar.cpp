/*
 * Builds the row of progress segments and fills them as stages advance. CreateSlider clones one
 * segment per icon and records its fill image and transform in two parallel lists, which the other
 * methods index by segment. StageValueChange sets a running stage's fill directly, while
 * StageComplate reports the stage and starts a routine that animates the finished segments to
 * full.
 */
#include "level/LevelBar.h"

#include <algorithm>
#include <string>

#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

using engine::Image;
using engine::RectTransform;
using engine::Transform;

LevelBar* LevelBar::instance = nullptr;

void LevelBar::Awake() {
    instance = this;
}

void LevelBar::Start() {
    CreateSlider(static_cast<int>(infoImages.size()), 0);
}

void LevelBar::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelBar::CreateSlider(int barCount, float space) {
    if (barCount <= 0 || !p_Bar) return;
    auto* own = GetComponent<RectTransform>();
    float width = own ? own->rect().width : 0;
    // Width 600 with 3 bars and space 10 gives a step of 200: segments 190 wide at x 5, 205 and
    // 405, half the space on either side.
    float step = width / static_cast<float>(barCount);
    for (int i = 0; i < barCount; ++i) {
        engine::GameObject* segment = p_Bar.Instantiate(bars);
        if (auto* rect = segment->GetComponent<RectTransform>()) {
            rect->SetSizeDelta({step - space, rect->sizeDelta().y});
            rect->SetAnchoredPosition({step * static_cast<float>(i) + space / 2, 0});
        }
        Transform& t = segment->transform();
        Image* fill = t.childCount() > 0 ? t.GetChild(0)->gameObject()->GetComponent<Image>() : nullptr;
        // A missing fill image is stored as null, so both lists keep the same index for a segment;
        // readers must check for null.
        cloneBarValue.push_back(fill);
        barsTransform.push_back(&t);
    }
    for (size_t i = 0; i < barsTransform.size() && i < infoImages.size(); ++i)
        ShowIcon(barsTransform[i], infoImages[i]);
    // The last segment has no marker to show. The early return for a count of 0 or less ensures
    // that back() has an element.
    if (Transform* point = barsTransform.back()->Find("Point")) point->gameObject()->SetActive(false);
}

void LevelBar::ShowIcon(Transform* segment, InfoImage image) {
    Transform* info = segment->Find("Info");
    if (!info) return;
    if (Transform* icon = info->Find(InfoImageName(image))) icon->gameObject()->SetActive(true);
}

void LevelBar::StageValueChange(int stage, float value) {
    if (stage < 0 || stage >= static_cast<int>(cloneBarValue.size())) return;
    if (Image* fill = cloneBarValue[stage]) fill->SetFillAmount(value);
}

void LevelBar::StageComplate(int StageNo) {
    // The flag holds back one report only and clears itself; the bar still fills.
    if (skipControlStage) {
        skipControlStage = false;
    } else if (ZembloManager::instance) {  // no telemetry in a level opened directly
        if (StageManager* stages = StageManager::instance)
            ZembloManager::instance->SendPlayerCompleteStagePercent(stages->stageName,
                                                                    stages->zembloStageCounter);
        else
            engine::Log::Warning(
                "stage_finished_completely was asked for outside a restoration level; not sent");
    }
    StartCoroutine(Complate(StageNo));
}

void LevelBar::LevelText(int level) {
    if (m_CurrentLevelText) m_CurrentLevelText->text = std::to_string(level);
    if (m_NextLevelText) m_NextLevelText->text = std::to_string(level + 1);
}

Image* LevelBar::PointImage(int segment) const {
    Transform* point = barsTransform[segment]->Find("Point");
    return point ? point->gameObject()->GetComponent<Image>() : nullptr;
}

// A count beyond the built segments stops at the last one instead of reading past the list.
engine::Routine LevelBar::Complate(int info) {
    // The argument is a count, not an index: 2 completes segments 0 and 1, whereas
    // StageValueChange takes a stage index starting at 0.
    int count = std::min(info, static_cast<int>(cloneBarValue.size()));
    for (int i = 0; i < count; ++i) {
        Image* fill = cloneBarValue[i];
        while (fill && fill->fillAmount() < 1) {
            // Adding the frame time fills at one whole bar per second, so a segment at 0.4 needs
            // about 0.6 s. Segments already full skip this loop.
            fill->SetFillAmount(fill->fillAmount() + engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
        if (Image* point = PointImage(i)) point->color = levelStageColor;
        co_await engine::NextFrame{};
    }
}
