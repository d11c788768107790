/*
 * Recolours a language button on each update according to the sprite its image holds, so the
 * chooser only has to swap pictures and the colours and check mark follow.
 */
#include "content/hud/LanguageButtonLook.h"

#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

const engine::Color kPale{0.88f, 0.9f, 0.95f, 1};

}  // namespace

bool LanguageButtonLook::chosen() const {
    return image && highlight && image->sprite == highlight;
}

void LanguageButtonLook::Update() {
    if (!image) return;
    const bool on = chosen();
    image->color = on ? HudLook::kBlue : kPale;
    if (name) name->color = on ? HudLook::kWhite : HudLook::kInk;
    // Touches the check mark only when its state changes.
    if (check && check->activeSelf() != on) check->SetActive(on);
}

}  // namespace content
