/*
 * Turns the object by a fixed angle each update, whatever the frame length.
 */
#include "driving/Drive_Coin.h"

#include "platform/Transform.h"
#include "platform/VectorMath.h"

void Drive_Coin::Update() {
    transform().SetLocalRotation(transform().localRotation() *
                                 engine::Quat::AngleAxis(kDegreesPerFrame, engine::kUp));
}
