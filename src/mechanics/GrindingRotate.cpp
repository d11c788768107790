/*
 * Start points Grinding at the component's own transform; Update skips a null one.
 */
#include "mechanics/GrindingRotate.h"

#include "platform/MathTypes.h"
#include "platform/Transform.h"

void GrindingRotate::Start() {
    Grinding = &transform();
}

void GrindingRotate::Update() {
    if (Grinding) Grinding->Rotate(engine::kUp, kStep);
}
