#include "content/NextCars.h"

#include "content/car/CarMeshPrefetch.h"
#include "content/car/CarModelCatalog.h"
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

void NextCars::ForPurchaseRow(const GameData& data, int slotsEachSide, int slotCount) {
    const ZembloManager* remote = ZembloManager::instance;
    const int order = remote ? remote->levelOrderAB : 0;
    CarBuildOptions wreck = PurchaseSlots::WreckOptions(order >= 0 && order <= 3 ? order : 0);
    for (int s = data.currentCarID - slotsEachSide; s <= data.currentCarID + slotsEachSide; ++s) {
        if (s < 0 || s >= slotCount) continue;
        const int model = PurchaseManager::ModelOfCar(s);
        if (model < 0 || model >= CarModelCatalog::kModelCount) continue;
        CarMeshPrefetch::Soon(CarModelCatalog::Get(model), wreck);
        const bool sold = s < int(data.carSoldInfo.size()) && data.carSoldInfo[s];
        if (sold) CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Restored});
    }
    // Then the restored car of the level that buying the current car opens.
    const int current = PurchaseManager::ModelOfCar(data.currentCarID);
    if (current >= 0 && current < CarModelCatalog::kModelCount)
        CarMeshPrefetch::Soon(CarModelCatalog::Get(current), {CarLook::Restored});
}

void NextCars::ForLevel(int model) {
    if (model < 0 || model >= CarModelCatalog::kModelCount) return;
    CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Wreck});
    CarMeshPrefetch::Soon(CarModelCatalog::Get(model), {CarLook::Restored});
}

}  // namespace content
