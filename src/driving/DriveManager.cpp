/*
 * Runs a timed ride: Start shows the saved car and starts ReturnLater, which loads the garage
 * after freeDriveTimer seconds. The LoadGarage event can end the ride sooner.
 */
#include "driving/DriveManager.h"

#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "driving/FreeFollowCam.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"

void DriveManager::OnEnable() {
    EventManager::LoadGarage.Add(this, [this] { LoadGarageScene(); });
}

void DriveManager::OnDisable() {
    EventManager::LoadGarage.Remove(this);
}

void DriveManager::Start() {
    SellCarID = engine::PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo);
    engine::GameObject* car =
        SellCarID >= 0 && SellCarID < static_cast<int>(Cars.size()) ? Cars[size_t(SellCarID)] : nullptr;
    if (car) {
        car->SetActive(true);
        if (followCam) followCam->SetObject(&car->transform());
    }
    // Started even when no car matched, so the player still gets back to the garage.
    StartCoroutine(ReturnLater());
}

engine::Routine DriveManager::ReturnLater() {
    co_await engine::Seconds{freeDriveTimer};
    LoadGarageScene();
}

void DriveManager::LoadGarageScene() {
    engine::SceneManager::LoadScene("garage");
}
