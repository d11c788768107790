/*
 * Sorts draw items by queue, then sortingOrder, then distance, each key deciding only when those
 * before it tie.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>

namespace engine {

bool DrawOrder::Less(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance)
        return a.queue >= kFirstTransparentQueue ? a.distance > b.distance : a.distance < b.distance;
    // std::sort does not keep equal items in place, so creation settles ties the same way each
    // frame.
    return a.creation < b.creation;
}

void DrawOrder::Sort(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), Less);
}

}  // namespace engine
