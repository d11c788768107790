/*
 * Each press applies quality level 0 or 2 and flips QualityValue; from 0, the first press picks
 * level 0.
 */
#include "ui/SetQuality.h"

#include "platform/render/QualitySettings.h"

void SetQuality::SetButton() {
    if (QualityValue != 0) {
        engine::QualitySettings::SetQualityLevel(2, true);
        QualityValue = 0;
    } else {
        engine::QualitySettings::SetQualityLevel(0, true);
        QualityValue = 1;
    }
}
