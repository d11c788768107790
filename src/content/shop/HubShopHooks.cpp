/*
 * Stores two lambdas in the purchase scene's hooks, one building the tool shop and one the gift
 * meter. Register builds neither itself, so it has to run before the hub calls the hooks. Each
 * lambda picks what it needs from the scene parts and hands the finished object back to the
 * purchase manager, if there is one.
 */
#include "content/shop/HubShopHooks.h"

#include "content/offers/GiftMeter.h"
#include "content/purchase/PurchaseSceneHooks.h"
#include "content/shop/ToolShopPanel.h"
#include "content/shop/ToolShopPreview.h"
#include "trading/PurchaseManager.h"
#include "upgrades/PhysicsShopManager.h"

namespace content {

void HubShopHooks::Register() {
    ToolShopPreview::Register();
    PurchaseSceneHooks::toolShop = [](PurchaseSceneParts& parts) {
        ToolShopPanel::Places places;
        places.panelLayer = parts.shopLayer;
        places.shopButton = parts.upgradeArea;
        places.sideButtons = parts.sideButtons;
        places.buyButton = parts.buyButton;
        places.buttonArea = parts.buttonArea;
        places.settingCanvas = parts.settingCanvas;
        places.settings = parts.settingsManager;
        places.audio = parts.audioManager;
        places.data = parts.gameData;
        if (PurchaseManager* hub = parts.purchaseManager) {
            // These are pointers into the manager's own fields, so the shop works on the hub's
            // money itself; the manager must outlive the shop.
            places.balance.credi = &hub->Credi;
            places.balance.levelRewardMoney = &hub->levelRewardMoney;
            places.balance.refresh = [hub] {
                hub->CrediImport();
                hub->ImportInfo();
            };
        }
        PhysicsShopManager* shop = ToolShopPanel::Build(places);
        if (parts.purchaseManager) parts.purchaseManager->physicsMan = shop;
    };
    PurchaseSceneHooks::giftBox = [](PurchaseSceneParts& parts) {
        offerGiftController* meter = GiftMeter::Build(parts.giftBox, parts.gameData);
        if (parts.purchaseManager) parts.purchaseManager->offerGift = meter;
    };
}

}  // namespace content
