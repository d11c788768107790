/*
 * Each late update shows the hidden object exactly while its cover is inactive in the hierarchy,
 * once both are set.
 */
#include "content/levels/HiddenUnderCover.h"

#include "platform/GameObject.h"

namespace content {

void HiddenUnderCover::LateUpdate() {
    if (!cover || !hidden) return;
    const bool shown = !cover->activeInHierarchy();
    if (hidden->activeSelf() != shown) hidden->SetActive(shown);
}

}  // namespace content
