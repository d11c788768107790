/*
 * Keeps one quality level for the whole process, starting at the highest; out-of-range requests
 * are clamped, so 7 is stored as 2.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {
int g_level = QualitySettings::kLevelCount - 1;
}

int QualitySettings::GetQualityLevel() {
    return g_level;
}

void QualitySettings::SetQualityLevel(int level, bool) {
    g_level = std::clamp(level, 0, kLevelCount - 1);
}

}  // namespace engine
