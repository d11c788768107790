#include "content/levels/StageCompanion.h"

#include "platform/GameObject.h"

namespace content {

void StageCompanion::OnEnable() {
    Show(true);
}

void StageCompanion::OnDisable() {
    Show(false);
}

// A scene being torn down may have taken the companion first.
void StageCompanion::Show(bool shown) {
    if (companion && !companion->destroyRequested()) companion->SetActive(shown);
}

}  // namespace content
