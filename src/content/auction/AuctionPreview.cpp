/*
 * Opens the ordinary sale scene under three extra names and then drives it with timed calls to the
 * sale's own handlers. The chosen step decides how far the coroutine goes: a later step runs the
 * earlier ones first and then carries on.
 */
#include "content/auction/AuctionPreview.h"

#include "content/GameAssets.h"
#include "content/auction/AuctionScene.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "trading/AuctionManager.h"
#include "upgrades/physicPanelController.h"

namespace content {
namespace {

void BuildWith(AuctionPreview::Step step) {
    if (step != AuctionPreview::Step::Claim) {
        // The box's data is changed before the scene is built, so the scene starts from it. A
        // count above 3 goes back to 0, while lower counts stay.
        GamePhysics& box = GameAssets::Data().gamePhysics;
        box.lockPhysicPercent = 0.25f;  // this sale fills the box
        if (box.unlockPhysicCount > 3) box.unlockPhysicCount = 0;
    }
    AuctionScene::Build();
    engine::GameObject::Create("AuctionPreview")->AddComponent<AuctionPreview>()->step = step;
}

}  // namespace

void AuctionPreview::Register() {
    engine::SceneManager::Register(kClaimScene, [] { BuildWith(Step::Claim); });
    engine::SceneManager::Register(kToolBoxScene, [] { BuildWith(Step::ToolBox); });
    engine::SceneManager::Register(kToolsScene, [] { BuildWith(Step::Tools); });
}

void AuctionPreview::Start() {
    StartCoroutine(Play());
}

engine::Routine AuctionPreview::Play() {
    co_await engine::Seconds{0.3f};
    AuctionManager* sale = SceneSingleton::Require<AuctionManager>("AuctionPreview::Play");
    if (!sale) co_return;
    sale->Sell();
    if (step == Step::Claim) co_return;
    co_await engine::Seconds{0.3f};
    sale->NoThanksSell();
    if (step != Step::Tools) co_return;
    auto* box = dynamic_cast<physicPanelController*>(sale->animCont);
    if (!box) co_return;
    // The button may not be there yet, so both the pointer and its active state are tested until
    // it shows.
    co_await engine::Until{[box] { return box->openBoxButton && box->openBoxButton->activeSelf(); }};
    co_await engine::Seconds{0.5f};
    box->OpenBoxAnim();
}

}  // namespace content
