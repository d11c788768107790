/*
 * Passes one call on to the garage, customisation and marketplace scenes, so that each registers
 * itself.
 */
#include "content/garage/GarageScenes.h"

#include "content/garage/GarageScene.h"
#include "content/garage/MarketplaceScene.h"
#include "content/garage/ModifiedScene.h"

namespace content {

void GarageScenes::Register() {
    GarageScene::Register();
    ModifiedScene::Register();
    MarketplaceScene::Register();
}

}  // namespace content
