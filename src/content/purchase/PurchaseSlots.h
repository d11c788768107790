#pragma once

#include <vector>

#include "content/car/CarKit.h"
#include "platform/Prefab.h"

namespace content {

// The car slots of the purchase hub: a wreck slot per car model (the wreck as first child, the
// price sign, the "not for sale yet" barrier and the base block), in four wreck sets, and the
// clean car of every model for slots already bought.
class PurchaseSlots {
  public:
    static constexpr float kCarYaw = 215;  // front three-quarter view for the hub camera

    // wreckSet 0–3: the same models with dents and rust in other places.
    static std::vector<engine::Prefab> WreckTemplates(int wreckSet);
    static std::vector<engine::Prefab> CleanCars();
    // How a wreck of the set is built for its slot.
    static CarBuildOptions WreckOptions(int wreckSet);

  private:
    static engine::GameObject* BuildWreckSlot(int model, int wreckSet, engine::Transform* parent);
    static void PriceTag(engine::Transform* slot);
    static void Barrier(engine::Transform* slot);
    static void Base(engine::Transform* slot);
};

}  // namespace content
