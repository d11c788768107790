#pragma once

namespace content {

// The first scene ("Boot"), the analytics start scene and the start-up scene ("Loading"), which
// creates the run-long singletons.
class StartupScenes {
public:
    static constexpr const char* kFirstScene = "Boot";

    static void Register();
    static void BuildBoot();
    static void BuildAnalyticsStart();
    static void BuildLoading();
    // The language and its fonts for the whole run; a scene opened directly makes it itself.
    static void CreateLocalizationSettings();

private:
    static void CreateRunSingletons();
};

}  // namespace content
