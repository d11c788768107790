#include "level/LoadingScene.h"

#include "core/CarInRestoration.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "telemetry/ZembloManager.h"

using engine::PlayerPrefs;

namespace {
constexpr int kPlateStartMoney = 1500;
}

void LoadingScene::Awake() {
    engine::Time::SetTargetFrameRate(60);
}

void LoadingScene::Start() {
    StartCoroutine(F_LoadScene());
}

engine::Routine LoadingScene::F_LoadScene() {
    co_await engine::RealSeconds{2.5f};
    if (loadControl) co_return;
    loadControl = true;
    if (gameData)
        DataManager::Load(*gameData);
    else
        engine::Log::Error("LoadingScene has no save record; it starts as for a new player");
    engine::SceneManager::LoadScene(ChooseScene());
}

// Variant values outside the known sets run the standard flow and the first level of variant 0, so
// no player is left on the start-up screen.
std::string LoadingScene::ChooseScene() {
    const ZembloManager* remote = ZembloManager::instance;
    if (!remote) engine::Log::Error("No ZembloManager at start-up; the default variants apply");
    int expertise = remote ? remote->expertiseAB : 0;
    if (expertise == 1) {
        GrantPlateStartMoney();
        return PlateFlowScene();
    }
    if (gameData) {
        if (std::optional<int> car = CarInRestoration::Pending(*gameData))
            return LevelManager::LevelSceneOfCar(*car);
        if (!IsNewPlayer(*gameData)) return "PurchaseScene";
    }
    return FirstLevel(remote ? remote->levelOrderAB : 0);
}

// The plate hub sells a car before its level: a player who quit after the sale comes back to
// what is still missing of it, never to a hub that has moved past an unrestored car.
std::string LoadingScene::PlateFlowScene() {
    if (gameData)
        if (std::optional<CarInRestoration::PlateSale> sale = CarInRestoration::PendingPlateSale(*gameData))
            return sale->levelFinished ? "PlateAuction" : LevelManager::LevelSceneOfCar(sale->car);
    return "LicensePlateTest";
}

// Car 0 is the free first car of a new player only: a player who has finished a level and stands
// at car 0 again (the map's first region) would be given it to restore and sell without paying.
bool LoadingScene::IsNewPlayer(const GameData& data) {
    return data.currentCarID == 0 && data.level == 0;
}

void LoadingScene::GrantPlateStartMoney() {
    if (!gameData || PlayerPrefs::HasKey(PrefKeys::expertiseAB)) return;
    PlayerPrefs::SetInt(PrefKeys::expertiseAB, 1);
    if (gameData->money < kPlateStartMoney) {
        gameData->money = kPlateStartMoney;
        DataManager::Save(*gameData);
    }
}

std::string LoadingScene::FirstLevel(int levelOrderAB) {
    switch (levelOrderAB) {
        case 1:
            return "Level 1B";
        case 2:
            return "Level 1C";
        case 3:
            return "Level 1D";
        default:
            return "Level 1";
    }
}
