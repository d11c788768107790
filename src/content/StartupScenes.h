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
    // The record, remote values, router and ads for the whole run; kept when they already exist.
    static void CreateRunSingletons();
};

}  // namespace content
