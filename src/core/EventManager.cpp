/*
 * Empties every event of the hub. An event added to the header needs its own line here, or its
 * handlers outlive ClearAll.
 */
#include "core/EventManager.h"

void EventManager::ClearAll() {
    OnPointerDown.Clear();
    OnPointerUp.Clear();
    OnPointerHeld.Clear();
    BenzinDepoChanged.Clear();
    BenzinBitti.Clear();
    LoadGarage.Clear();
    EnterLicensePlate.Clear();
    LevelCarDrive.Clear();
    LevelCarDriveScene.Clear();
    LevelCarDriveSceneReply.Clear();
    LevelEndOpen.Clear();
    ShowOffers.Clear();
    PlateText.Clear();
    VehicleInformation.Clear();
}
