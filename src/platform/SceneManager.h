#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace engine {

// Scenes are built in code by named builders. A load requested during a frame takes effect at
// the start of the next one: every object not marked to survive loads is destroyed, then the
// builder runs with Awake/OnEnable held until it returns.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();

    // Returns false (and logs) for a scene nobody registered.
    static bool LoadScene(const std::string& name);
    static const std::string& GetActiveSceneName();
    static bool IsLoadPending();
    static const std::string& PendingSceneName();
    static int loadCount();

    // Raised after a scene is built, with its name.
    static Event<const std::string&>& sceneLoaded();

    // Engine side.
    static bool ApplyPendingLoad(const std::function<void()>& beforeUnload,
                                 const std::function<void(const std::string&)>& afterLoad);
    static void ResetState();
};

}  // namespace engine
