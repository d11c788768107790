/*
 * Shows or hides the listed stock parts together, skipping any already gone.
 */
#include "content/car/StockPartSwap.h"

#include "platform/GameObject.h"

namespace content {

void StockPartSwap::Swap(bool stockShown) {
    for (const engine::Ref<engine::GameObject>& part : stock)
        if (part) part->SetActive(stockShown);
}

}  // namespace content
