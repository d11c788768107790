/*
 * Picks which car models the coming scene is likely to need and queues their meshes with
 * CarMeshPrefetch. The choice rests on the current car, the cars already sold and the build
 * options, and model numbers are checked against the catalogue before use.
 */
#include "content/NextCars.h"

#include "content/car/CarMeshPrefetch.h"
#include "content/car/CarModelCatalog.h"
#include "content/purchase/PurchaseScene.h"
#include "content/purchase/PurchaseSlots.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "telemetry/ZembloManager.h"
#include "trading/PurchaseManager.h"

namespace content {

void NextCars::ForFirstStart() {
    // Every first level restores car 0; a stored record may lead anywhere.
    if (!engine::PlayerPrefs::HasKey(PrefKeys::data)) ForLevel(0);
}

void NextCars::ForPurchaseRow(const GameData& data) {
    constexpr int slotsEachSide = PurchaseScene::kSlotsEachSide,
                  slotCount = PurchaseScene::kMaximumLevelCount;
    const ZembloManager* remote = ZembloManager::instance;
    const int order = remote ? remote->levelOrderAB : 0;
    // The wreck options should match those of the row's slots, so they come from the same order
    // number; anything outside 0 to 3 falls back to 0.
    CarBuildOptions wreck = PurchaseSlots::WreckOptions(order >= 0 && order <= 3 ? order : 0);
    for (int s = data.currentCarID - slotsEachSide; s <= data.currentCarID + slotsEachSide; ++s) {
        // Near either end of the row part of the window has no slot: at car 0, the ones before it
        // are negative.
        if (s < 0 || s >= slotCount) continue;
        const int model = PurchaseManager::ModelOfCar(s);
        if (model < 0 || model >= CarModelCatalog::kModelCount) continue;
        CarMeshPrefetch::Soon(CarModelCatalog::Get(model), wreck);
        // The sold list may be shorter than the row; a car past its end counts as unsold.
        const bool sold = s < int(data.carSoldInfo.size()) && data.carSoldInfo[s];
        if (sold) CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Restored});
    }
}

void NextCars::ForBoughtCar(const GameData& data) {
    // Its wreck is in the row already.
    const int model = PurchaseManager::ModelOfCar(data.currentCarID);
    if (model >= 0 && model < CarModelCatalog::kModelCount)
        CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Restored});
}

// Plays the sale through on a copy, leaving the caller's record alone: with current car 4, car 4
// is marked sold and the row is centred on car 5.
void NextCars::ForPurchaseRowAfterSale(const GameData& data) {
    GameData next = data;
    if (next.currentCarID >= 0 && next.currentCarID < int(next.carSoldInfo.size()))
        next.carSoldInfo[next.currentCarID] = true;
    ++next.currentCarID;
    ForPurchaseRow(next);
}

void NextCars::ForLevel(int model) {
    // A number outside the catalogue is ignored, so callers may pass a model unchecked.
    if (model < 0 || model >= CarModelCatalog::kModelCount) return;
    CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Wreck});
    CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Restored});
}

}  // namespace content
