/*
 * Hands this model's reach to the painter on its parent on every enable, so one brush serves
 * several models; without a parent or painter nothing changes.
 */
#include "content/levels/ToolModelReach.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/paint/NearbyPainter.h"

namespace content {

void ToolModelReach::OnEnable() {
    engine::Transform* tool = transform().parent();
    if (!tool) return;
    if (auto* painter = tool->gameObject()->GetComponent<engine::NearbyPainter>())
        painter->brush.size = reach;
}

}  // namespace content
