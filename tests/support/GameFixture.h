#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/ADManager.h"
#include "content/GameAssets.h"
#include "content/SceneCatalog.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingHaptics.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"

namespace game_testing {

// A headless engine with every scene registered, recording fakes for the services, empty stored
// preferences and a clean log, event hubs, ad pacing and memory of reported missing singletons.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        SceneSingleton::ForgetReported();
        engine::PlayerPrefs::OpenInMemory();
        services = engine::Services::InstallRecording();
        EventManager::ClearAll();
        EventManagement::ClearAll();
        ADManager::ResetPacing();
        content::GameAssets::Data() = GameData();
        content::SceneCatalog::RegisterAll();
    }
    ~GameFixture() override {
        EventManager::ClearAll();
        EventManagement::ClearAll();
        engine::Services::Reset();
        engine::PlayerPrefs::Close();
        engine::Log::SetEcho(true);
    }

    static const std::string& Scene() { return engine::SceneManager::GetActiveSceneName(); }

    // Frames until the service delivers what a shown advert did (every frame delivers).
    void StepWithServices(int frames = 1) { harness.Step(frames); }

    engine::Harness harness;
    engine::Services::Recording services;
};

}  // namespace game_testing
