/*
 * Rebuilds a list of car slots from a parent's direct children and fills in each slot's references
 * by child name. The lookups pass null along, so a missing piece leaves its field null and the
 * rest is still wired.
 */
#include "trading/SlotList.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "trading/Slot.h"

namespace {

engine::GameObject* Child(engine::Transform* parent, const char* name) {
    engine::Transform* found = parent ? parent->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void SlotList::SlotGetReference() {
    // Starting from an empty list lets the method run repeatedly without duplicates.
    slots.clear();
    for (engine::Transform* child : transform().children())
        if (Slot* slot = child->gameObject()->GetComponent<Slot>()) {
            WireByNames(*slot);
            slots.push_back(slot);
        }
}

void SlotList::WireByNames(Slot& slot) {
    engine::Transform& root = slot.transform();
    slot.priceTag = Child(&root, "PriceTag");
    // The text sits two levels below the tag, so a break anywhere in the chain ends in a null
    // priceText.
    engine::GameObject* canvas = slot.priceTag ? Child(&slot.priceTag->transform(), "Canvas") : nullptr;
    engine::GameObject* text = canvas ? Child(&canvas->transform(), "PriceText") : nullptr;
    slot.priceText = text ? text->GetComponent<engine::Text>() : nullptr;
    slot.container = Child(&root, "container");
    slot.cube = Child(&root, "Cube");
}
