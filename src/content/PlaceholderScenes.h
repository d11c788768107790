#pragma once

#include <string>
#include <vector>

namespace content {

// Plain named scenes for every routing target that is not built yet: the restoration levels and
// the hub, sale, garage and driving scenes. A name that already has a builder is left alone, and a
// real builder registered later replaces the placeholder.
class PlaceholderScenes {
  public:
    static void Register();
    static std::vector<std::string> LevelNames();
    static std::vector<std::string> HubNames();
    static void Build(const std::string& name);
};

}  // namespace content
