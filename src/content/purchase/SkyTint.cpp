/*
 * Copies the component's four colours into the global render settings and the main camera when it
 * is enabled; without a main camera only the ambient light changes.
 */
#include "content/purchase/SkyTint.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace content {

void SkyTint::OnEnable() {
    engine::RenderSettings::ambientSkyColor = ambientSky;
    engine::RenderSettings::ambientGroundColor = ambientGround;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    camera->skyTopColor = top;
    camera->skyHorizonColor = horizon;
}

}  // namespace content
