#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingHaptics.h"
#include "platform/Services.h"
#include "telemetry/ZembloManager.h"

namespace hud_testing {

// A headless engine with empty preferences, recording services and a clean log; the HUD pieces
// are added by each test.
class HudTest : public ::testing::Test {
  protected:
    explicit HudTest(engine::Harness::Options options = {}) : harness(options) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::PlayerPrefs::OpenInMemory();
        services = engine::Services::InstallRecording();
    }
    ~HudTest() override {
        engine::Services::Reset();
        engine::PlayerPrefs::Close();
        engine::Log::SetEcho(true);
    }

    // The telemetry singleton, reading this test's record.
    ZembloManager* AddTelemetry() {
        auto* zemblo = engine::GameObject::Create("ZembloManager")->AddComponent<ZembloManager>();
        zemblo->data = &data;
        return zemblo;
    }

    engine::Harness harness;
    engine::Services::Recording services;
    GameData data;
};

}  // namespace hud_testing
