/*
 * Works out each frame, from the hub's current slot and the game data, whether the note shows and
 * which of its two reasons applies. The price is written only when the shown car differs from the
 * last one.
 */
#include "content/purchase/LockedCarNote.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/ValueConverter.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "trading/PurchaseManager.h"

namespace content {
namespace {

void Show(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

void LockedCarNote::Update() {
    if (!hub || !hub->gameData || !note) return;
    const GameData& data = *hub->gameData;
    const int car = hub->currentSlotIndex;
    // The range check comes before the lookup; a slot outside the list counts as not bought.
    const bool bought = car >= 0 && car < static_cast<int>(data.carSoldInfo.size()) && data.carSoldInfo[car];
    const bool beyondLevel = car > data.level;
    // Clamping at 0 comes before the cast, which would turn a negative price into a huge one.
    const bool short_ =
        !beyondLevel && !bought && data.money < static_cast<uint64_t>(std::max(0, data.carInfo.carBuyPrice));
    const bool shown = hub->isStart && !hub->isBuy && !bought && (beyondLevel || short_);
    Show(note, shown);
    if (!shown) return;
    Show(restoreBefore, beyondLevel);
    Show(notEnoughMoney, !beyondLevel);
    if (car == shownCar_) return;
    shownCar_ = car;
    // What the car's sign would show; the sign itself stays hidden beyond the level.
    if (!price) return;
    std::string amount =
        ValueConverter::Convert(static_cast<uint64_t>(std::max(0, PurchaseManager::SlotPrice(car))));
    price->text = std::string("$").append(amount);
}

}  // namespace content
