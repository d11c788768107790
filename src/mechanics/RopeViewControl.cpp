/*
 * Puts every listed rope object on layer 0, skipping null entries.
 */
#include "mechanics/RopeViewControl.h"

#include "platform/GameObject.h"

void RopeViewControl::DefLayer() {
    for (engine::GameObject* rope : ropeLayers)
        if (rope) rope->SetLayer(0);
}
