#include "autoplay/AdCardSkill.h"

#include "autoplay/BotContext.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace autoplay {

namespace {

// The rewarded card's countdown, while it still shows seconds to go.
bool CountingDown() {
    engine::GameObject* countdown = engine::GameObject::Find("Countdown");
    if (!countdown || !countdown->activeInHierarchy()) return false;
    auto* text = countdown->GetComponent<engine::Text>();
    return text && !text->text.empty();
}

}  // namespace

bool AdCardSkill::Act(BotContext& context) {
    engine::GameObject* card = engine::GameObject::Find("AdCard");
    if (!card || !card->activeInHierarchy()) return false;
    if (!CountingDown()) context.Tap("AdClose");
    return true;  // nothing under the card can be reached
}

}  // namespace autoplay
