#pragma once

#include <string>
#include <vector>

namespace content {

// Plain named scenes for the routing targets that are not built yet (HubNames), and the names of
// the restoration levels the level catalogue must hold. A name that already has a builder is left
// alone, and a real builder registered later replaces the placeholder.
class PlaceholderScenes {
  public:
    static void Register();
    static std::vector<std::string> LevelNames();
    static std::vector<std::string> HubNames();
    static void Build(const std::string& name);
};

}  // namespace content
