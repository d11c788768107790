/*
 * Sets up a drift run and leads out of it. Start picks the car by its saved number, switches it
 * on, fits its parts and points the camera at it, or leaves at once when there is no such car.
 * Update then turns held time into fuel steps, and the LoadGarage event calls LoadGarageScene to
 * leave.
 */
#include "driving/DriftManager.h"

#include <string>

#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "driving/ModifiedDriftCar.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/CarCameraRig.h"

using engine::PlayerPrefs;

namespace {

bool FingerHeld() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

}  // namespace

void DriftManager::OnEnable() {
    EventManager::LoadGarage.Add(this, [this] { LoadGarageScene(); });
}

void DriftManager::OnDisable() {
    EventManager::LoadGarage.Remove(this);
}

void DriftManager::Start() {
    // Taken before any fuel is used, as the divisor for the gauge.
    fullDepo = benzinDepo;
    for (engine::GameObject* car : Cars)
        if (car) car->SetActive(false);
    DrivenCarID = PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo);
    engine::GameObject* car =
        DrivenCarID >= 0 && DrivenCarID < static_cast<int>(Cars.size()) ? Cars[size_t(DrivenCarID)] : nullptr;
    // A number the scene has no car for would leave the player in an empty lot with a clock
    // running: say so and go back.
    if (!car) {
        engine::Log::Info(kNoCarLine + std::to_string(DrivenCarID));
        LoadGarageScene();
        return;
    }
    car->SetActive(true);
    if (auto* fitted = car->GetComponent<ModifiedDriftCar>()) fitted->PrepareCar();
    if (cameraObj) {
        cameraObj->target = &car->transform();
        cameraObj->SetEnabled(true);
        cameraObj->Snap();
    }
    if (Joystick) Joystick->SetActive(true);
}

void DriftManager::Update() {
    if (FingerHeld()) HoldStep(engine::Time::deltaTime());
}

// Time adds up over separate holds. Once a second is full, one kFuelStep is taken and any time
// beyond the second is dropped. With a tank of 100, the first step reports 96 / 100 = 0.96.
void DriftManager::HoldStep(float deltaTime) {
    benzinCounter += deltaTime;
    if (benzinCounter < 1) return;
    benzinCounter = 0;
    benzinDepo -= kFuelStep;
    // An empty tank changes nothing on the road; the gauge only shows it.
    if (fullDepo > 0) EventManager::BenzinDepoChanged(benzinDepo / fullDepo);
}

void DriftManager::LoadGarageScene() {
    // Only a stored 1 leads to the marketplace; any other value goes to the garage.
    const bool fromMarketplace = PlayerPrefs::GetInt(PrefKeys::StageNameLeadingToGarage) == 1;
    engine::SceneManager::LoadScene(fromMarketplace ? "Marketplace" : "garage");
}
