/*
 * Turns the scene's stand back whenever the component is enabled, to the half turn or the reset
 * rotation; with no stand it does nothing.
 */
#include "content/levels/StandBack.h"

#include "core/SceneSingleton.h"
#include "mechanics/Stand.h"

namespace content {

void StandBack::OnEnable() {
    Stand* stand = SceneSingleton::Require<Stand>("StandBack::OnEnable");
    if (!stand) return;
    if (half)
        stand->HalfRotate();
    else
        stand->RotationReset();
}

}  // namespace content
