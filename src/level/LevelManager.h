#pragma once

#include <string>

#include "core/LevelType.h"
#include "core/LoadLevelType.h"
#include "platform/Component.h"

// The scene router, kept for the whole run: a routed request (EventManagement.onCallLoadLevel)
// becomes a scene change behind an interstitial.
class LevelManager : public engine::Component {
  public:
    static LevelManager* instance;

    LoadLevelType levelType = LoadLevelType::PurchaseScene;  // target of the pending request
    bool skipInterstitial = false;
    LevelType currentLevelType = LevelType::Normal;  // set by the level now running
    bool bannerOpen = false;
    // False while the callback of a mid-level interstitial is outstanding.
    bool adsControl = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadLevelManager(LoadLevelType type);
    // The mid-level advert: an interstitial whose closing changes no scene.
    void LoadInterstitial();
    // Performs the pending routed request, once; without one it opens nothing.
    void StartLevelLoad();
    // First-run sound settings, then haptics on or off by the stored setting.
    void Settings();

    bool RequestPending() const { return requestPending_; }

    // The scene of a routed target; nullptr for a value outside the table.
    static const char* SceneOf(LoadLevelType type);
    // The restoration level of car index c: levels 1 to 50, then 17 to 50 over and over.
    static std::string LevelSceneOfCar(int carIndex);

  private:
    bool requestPending_ = false;
};
