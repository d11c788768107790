/*
 * Runs the registration of each content area in one pass and keeps the error text that the level
 * builder may fill on the way. The order matters at the end, where the placeholders take whatever
 * names are left.
 */
#include "content/SceneCatalog.h"

#include "content/PlaceholderScenes.h"
#include "content/StartupScenes.h"
#include "content/auction/AuctionScene.h"
#include "content/car/CarViewer.h"
#include "content/demo/PaintDemo.h"
#include "content/drift/DriftScene.h"
#include "content/drive/FreeDriveScene.h"
#include "content/garage/GarageScenes.h"
#include "content/hud/HudPreview.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalog.h"
#include "content/plate/LicensePlateScene.h"
#include "content/plate/PlateAuctionScene.h"
#include "content/purchase/PurchaseScene.h"
#include "content/shop/HubShopHooks.h"

namespace content {
namespace {
// Lives as long as the program, so the reference that Error returns stays valid; a later
// RegisterAll changes the text behind it.
std::string registerError;
}

void SceneCatalog::RegisterAll() {
    // Emptied first, so a second pass does not report the fault of an earlier one.
    registerError.clear();
    StartupScenes::Register();
    AuctionScene::Register();
    HubShopHooks::Register();
    PurchaseScene::Register();
    CarViewer::RegisterScenes();
    HudPreview::Register();
    PaintDemo::Register();
    LevelBuilder::Register(&registerError);
    LicensePlateScene::Register();
    PlateAuctionScene::Register();
    GarageScenes::Register();
    FreeDriveScene::Register();
    DriftScene::Register();
    // Last: only the names nobody has built yet.
    PlaceholderScenes::Register();
}

void SceneCatalog::PrepareSoon() {
    LevelCatalog::PrepareCarPlansSoon();
}

std::string SceneCatalog::StartScene() {
    return StartupScenes::kFirstScene;
}

const std::string& SceneCatalog::Error() {
    return registerError;
}

}  // namespace content
