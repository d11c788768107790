/*
 * Copies the car's bought flag to the ribbon after the ordinary updates, calling SetActive just
 * when it differs.
 */
#include "content/garage/OwnedBadge.h"

#include "core/ModifiedData.h"
#include "garage/D_ModifiedCarReferences.h"
#include "platform/GameObject.h"

namespace content {

void OwnedBadge::LateUpdate() {
    bool owned = car && car->modifiedData && car->modifiedData->isBuy;
    if (ribbon && ribbon->activeSelf() != owned) ribbon->SetActive(owned);
}

}  // namespace content
