/*
 * Opens scenes on request, with an interstitial in between. A request raised through
 * EventManagement is stored as target and pending flag, and the advert's callback performs it in
 * StartLevelLoad. Mid-level adverts take a separate path that touches only adsControl.
 */
#include "level/LevelManager.h"

#include "ads/ADManager.h"
#include "core/EventManagement.h"
#include "core/FirstRunSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SceneManager.h"

LevelManager* LevelManager::instance = nullptr;

void LevelManager::Awake() {
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void LevelManager::OnEnable() {
    EventManagement::onCallLoadLevel.Add(this, [this](LoadLevelType type) { LoadLevelManager(type); });
}

void LevelManager::OnDisable() {
    EventManagement::onCallLoadLevel.Remove(this);
}

void LevelManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelManager::LoadLevelManager(LoadLevelType type) {
    // A second request before the callback replaces the target, so the latest one is opened.
    levelType = type;
    requestPending_ = true;
    // The callback may run after this component is gone; the reference then yields null and
    // nothing happens.
    engine::Ref<LevelManager> self(this);
    ADManager::Instance()->ShowInterstitial([self] {
        if (LevelManager* router = self.get()) router->StartLevelLoad();
    });
}

void LevelManager::LoadInterstitial() {
    // Cleared before the call, since a callback that ran at once would otherwise have its true
    // overwritten.
    adsControl = false;
    engine::Ref<LevelManager> self(this);
    ADManager::Instance()->ShowInterstitial([self] {
        if (LevelManager* router = self.get()) router->adsControl = true;
    });
}

// A request is consumed by the first callback that reaches it, so a routed request changes the
// scene exactly once whatever other interstitials come and go around it.
void LevelManager::StartLevelLoad() {
    if (!requestPending_) return;
    // Cleared before the scene lookup, so a request without a scene is dropped, not kept for a
    // later callback.
    requestPending_ = false;
    Settings();
    const char* scene = SceneOf(levelType);
    if (!scene) {
        engine::Log::Warning("Routed request " + std::to_string(static_cast<int>(levelType)) +
                             " has no scene; nothing opened");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}

void LevelManager::Settings() {
    FirstRunSettings::Apply();
}

const char* LevelManager::SceneOf(LoadLevelType type) {
    switch (type) {
        case LoadLevelType::PurchaseScene:
            return "PurchaseScene";
        case LoadLevelType::Auction:
            return "Auction";
        case LoadLevelType::Garage:
            return "garage";
        case LoadLevelType::NewPurchaseScene:
            return "LicensePlateTest";
        case LoadLevelType::PlateAuction:
            return "PlateAuction";
    }
    return nullptr;
}

std::string LevelManager::LevelSceneOfCar(int carIndex) {
    // A negative index (a damaged record) would name a level that does not exist.
    int c = carIndex < 0 ? 0 : carIndex;
    // Below 16 the remainder is negative, which yields the first levels: car 0 gives -16 + 17 = 1.
    // Car 49 gives level 50, and car 50 wraps to 17.
    return "Level " + std::to_string((c - 16) % 34 + 17);
}
