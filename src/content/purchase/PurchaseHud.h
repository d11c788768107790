#pragma once

class PurchaseManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct PurchaseSceneParts;

// The hub's screen widgets: the money bar with the spendable balance, the price sum card over
// the buy button, the "owned" badge, swipe arrows, the buy controls, the fade-in panel and (for
// developers) the shortcut button. Every widget the hub reads or writes is handed to the
// PurchaseManager; the attachment points for the shop and the gift meter go into `parts`.
class PurchaseHud {
  public:
    static void Build(engine::Transform* canvas, PurchaseManager* hub, PurchaseSceneParts& parts);
    // The full-screen fade over everything; built last so it draws on top.
    static void FadePanel(engine::Transform* canvas, PurchaseManager* hub);

  private:
    static void MoneyBar(engine::Transform* canvas, PurchaseManager* hub);
    static void SumCard(engine::Transform* area, PurchaseManager* hub);
    static void BuyButton(engine::Transform* area, PurchaseManager* hub);
    static void OwnedBadge(engine::Transform* canvas, PurchaseManager* hub);
    static void LockNote(engine::Transform* canvas, PurchaseManager* hub);
    static void SwipeHints(engine::Transform* canvas, PurchaseManager* hub);
    static void DeveloperShortcut(engine::Transform* canvas, PurchaseManager* hub);
};

}  // namespace content
