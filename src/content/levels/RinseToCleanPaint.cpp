/*
 * Awake rebases only entries with both a layer and a clean texture, while OnDisable resets every
 * layer that is set, whether or not it has one.
 */
#include "content/levels/RinseToCleanPaint.h"

#include "platform/paint/PaintableTexture.h"
#include "platform/render/Texture.h"

namespace content {

void RinseToCleanPaint::Awake() {
    for (Layer& entry : layers)
        if (entry.layer && entry.clean) entry.layer->Rebase(entry.clean);
}

void RinseToCleanPaint::OnDisable() {
    for (Layer& entry : layers) {
        if (!entry.layer) continue;
        entry.layer->tint = engine::Color(1);
        entry.layer->Reset();
    }
}

}  // namespace content
