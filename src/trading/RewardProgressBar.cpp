/*
 * Lights a row of step objects to match the player's level within a cycle of five, then keeps one
 * of them moving. Start caches the state objects of each step, sets the static picture once and
 * hands over to one endless coroutine: a pulsing highlight on the ordinary steps, a swinging gift
 * on the last.
 */
#include "trading/RewardProgressBar.h"

#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/ui/Image.h"

namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

engine::GameObject* Child(engine::Transform* step, const char* name) {
    engine::Transform* found = step->Find(name);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void RewardProgressBar::Start() {
    const int level = gameData ? gameData->level : 0;
    // The second modulo keeps the index in 0–4 for a negative level too: level 7 gives 2, and
    // level -1 gives -1 first, then 4.
    currentID = ((level % kSteps) + kSteps) % kSteps;
    if (!bar) return;
    for (engine::Transform* step : bar->children()) {
        // Null is stored for a missing piece as well, so the three lists stay aligned and one
        // index means the same step in each.
        off.push_back(Child(step, "Off"));
        on.push_back(Child(step, "On"));
        select.push_back(Child(step, "Select"));
    }
    SelectItem();
    StartCoroutine(currentID == kGiftStep ? SelectGift() : SelectReflect());
}

void RewardProgressBar::AllItemClose() {
    for (auto* list : {&off, &on, &select})
        for (engine::GameObject* item : *list) Show(item, false);
}

void RewardProgressBar::SelectItem() {
    AllItemClose();
    for (int i = 0; i < static_cast<int>(off.size()); ++i) {
        // With currentID 2, steps 0 and 1 show "On", steps 2 to 4 show "Off", and step 2 shows
        // "Select" in addition.
        if (i < currentID)
            Show(on[i], true);
        else
            Show(off[i], true);
        if (i == currentID) Show(select[i], true);
    }
}

engine::Routine RewardProgressBar::SelectReflect() {
    if (currentID >= static_cast<int>(select.size()) || !select[currentID]) co_return;
    auto* image = select[currentID]->GetComponent<engine::Image>();
    if (!image) co_return;
    const engine::Color faded{1, 1, 1, 0.4f}, white{1, 1, 1, 1};
    while (true) {
        for (const engine::Color& target : {faded, white}) {
            while (!engine::ColorUtil::Approximately(image->color, target)) {
                // Covers 30% of the remaining distance per frame, so alpha goes from 1 to 0.82
                // first and then ever slower; the loop above therefore ends on a tolerance, not on
                // equality.
                image->color = engine::ColorUtil::Lerp(image->color, target, 0.3f);
                co_await engine::NextFrame{};
            }
        }
    }
}

engine::Routine RewardProgressBar::SelectGift() {
    if (!bar || currentID >= bar->childCount()) co_return;
    engine::Transform* gift = bar->GetChild(currentID)->Find("Gift");
    if (!gift) co_return;
    struct Swing {
        float angle, scale;
    };
    const Swing swings[] = {{kGiftAngle, kGiftScale}, {-kGiftAngle, 1}};
    while (true) {
        for (const Swing& swing : swings) {
            const engine::Quaternion target = engine::Quat::Euler(0, 0, swing.angle);
            // The rotation alone decides when a swing is over; the scale eases by the same factor
            // alongside it and keeps its own z.
            while (!engine::Quat::Approximately(gift->localRotation(), target)) {
                gift->SetLocalRotation(engine::Quat::Lerp(gift->localRotation(), target, 0.1f));
                engine::Vector3 scale = gift->localScale();
                gift->SetLocalScale(
                    engine::Vec3::Lerp(scale, engine::Vector3(swing.scale, swing.scale, scale.z), 0.1f));
                co_await engine::NextFrame{};
            }
        }
    }
}
