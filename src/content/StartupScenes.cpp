/*
 * Registers three scene names with their builders and creates the objects the whole run depends
 * on. The boot scene shows the splash and adds the loader component; the loading scene shows the
 * splash again, creates the singletons and only then adds its own component. Instance pointers
 * guard the singletons, so entering the loading scene twice does not make a second set.
 */
#include "content/StartupScenes.h"

#include "ads/ADManager.h"
#include "content/AnalyticsStartScene.h"
#include "content/GameAssets.h"
#include "content/StartupSplash.h"
#include "content/UnsavedProgressBanner.h"
#include "core/GameDataManager.h"
#include "level/LevelManager.h"
#include "level/LoadZembloScene.h"
#include "level/LoadingScene.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/IAnalytics.h"
#include "platform/SceneManager.h"
#include "telemetry/ZembloManager.h"

using engine::GameObject;

namespace content {

void StartupScenes::Register() {
    engine::SceneManager::Register(kFirstScene, BuildBoot);
    engine::SceneManager::Register(engine::IAnalytics::kStartScene, BuildAnalyticsStart);
    engine::SceneManager::Register(AnalyticsStartScene::kStartupScene, BuildLoading);
}

void StartupScenes::BuildBoot() {
    GameObject::Create("Main Camera");
    StartupSplash::Build();
    GameObject::Create("LoadZemblo")->AddComponent<LoadZembloScene>();
}

void StartupScenes::BuildAnalyticsStart() {
    GameObject::Create("ZembloStart")->AddComponent<AnalyticsStartScene>();
}

void StartupScenes::BuildLoading() {
    GameObject::Create("Main Camera");
    StartupSplash::Build();
    // Comes before the LoadingScene component is added, so the record, the router and the ads
    // already exist by then.
    CreateRunSingletons();
    GameObject::Create("LoadingScene")->AddComponent<LoadingScene>()->gameData = &GameAssets::Data();
}

// The record is loaded before the remote values are read, so the app-open record carries the
// player's stored level and money. Opening this scene again keeps the singletons already alive.
void StartupScenes::CreateRunSingletons() {
    if (!GameDataManager::instance) {
        GameObject* object = GameObject::Create("GameDataManager");
        GameObject::DontDestroyOnLoad(object);
        // The manager gets a pointer to the shared game data, not a copy, so what it loads is seen
        // through the same record by the other holders of that pointer.
        object->AddComponent<GameDataManager>()->data = &GameAssets::Data();
    }
    if (!ZembloManager::instance) {
        GameObject* object = GameObject::Create("ZembloManager");
        GameObject::DontDestroyOnLoad(object);
        object->AddComponent<ZembloManager>()->data = &GameAssets::Data();
    }
    CreateLocalizationSettings();  // after the record is loaded: it may store the device language
    if (!LevelManager::instance) GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    if (!ADManager::instance) GameObject::Create("ADManager")->AddComponent<ADManager>();
    UnsavedProgressBanner::Create();
}

// Does nothing when an instance exists, so both the loading path and a scene opened directly can
// call it.
void StartupScenes::CreateLocalizationSettings() {
    if (!LocalizationSettings::instance)
        GameObject::Create("LocalizationSettings")->AddComponent<LocalizationSettings>();
}

}  // namespace content
