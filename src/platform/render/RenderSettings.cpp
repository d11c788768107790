/*
 * Holds the ambient light as state shared by the whole process, with one call to make it uniform
 * and one to restore the defaults.
 */
#include "platform/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientSkyColor{0.55f, 0.60f, 0.68f, 1};
Color RenderSettings::ambientGroundColor{0.30f, 0.28f, 0.26f, 1};
float RenderSettings::ambientIntensity = 1;

void RenderSettings::SetAmbientLight(const Color& c) {
    ambientSkyColor = c;
    ambientGroundColor = c;
}

void RenderSettings::Reset() {
    // These values repeat the initialisers above, so a new default has to be entered in both
    // places.
    ambientSkyColor = {0.55f, 0.60f, 0.68f, 1};
    ambientGroundColor = {0.30f, 0.28f, 0.26f, 1};
    ambientIntensity = 1;
}

}  // namespace engine
