/*
 * Recolours a price button on each Update by comparing the shop's spendable money with the tool's
 * current price.
 */
#include "content/shop/PriceButtonLook.h"

#include "content/hud/HudLook.h"
#include "core/GameData.h"
#include "platform/ui/Image.h"
#include "upgrades/PhysicsShopManager.h"

namespace content {

const engine::Color PriceButtonLook::kAffordable = HudLook::kGreen;
const engine::Color PriceButtonLook::kUnaffordable{0.42f, 0.44f, 0.5f, 1};

void PriceButtonLook::Update() {
    if (!shop || !face || !shop->gameData) return;
    const int32_t price = shop->gameData->physicsPrice[static_cast<int>(tool)].currentPrice;
    // A negative price counts as 0: cast straight to uint64_t, -1 would become a huge number and
    // the button would stay grey.
    affordable_ = shop->Spendable() >= static_cast<uint64_t>(price < 0 ? 0 : price);
    face->color = affordable_ ? kAffordable : kUnaffordable;
    if (shadow) shadow->color = face->color * engine::Color(0.62f, 0.62f, 0.62f, 0.9f);
}

}  // namespace content
