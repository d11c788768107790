#pragma once

namespace engine {

// The quality level the player or a developer tool picked (0 lowest). Changes apply at once.
class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;

    static int GetQualityLevel();
    // Held within 0 .. kLevelCount - 1.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
};

}  // namespace engine
