#include "content/levels/StandBack.h"

#include "mechanics/Stand.h"

namespace content {

void StandBack::OnEnable() {
    if (!Stand::instance) return;
    if (half)
        Stand::instance->HalfRotate();
    else
        Stand::instance->RotationReset();
}

}  // namespace content
