#pragma once

#include <vector>

#include "platform/Component.h"

class Slot;

// The slots under one parent. SlotGetReference is an authoring aid: it refills the list from the
// children and wires each slot's pieces by their child names.
class SlotList : public engine::Component {
  public:
    std::vector<Slot*> slots;

    void SlotGetReference();
    // "PriceTag", "PriceTag/Canvas/PriceText", "container" and "Cube" of one slot.
    static void WireByNames(Slot& slot);
};
