/*
 * Prepares the ground for a localisation test: language folder, device language and a scene whose
 * contents the test supplies as a function. The constructor only registers the scene, so a test
 * can still write files or change the device before LoadScene() creates anything. The stored
 * function runs again at each later load of the same scene.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "content/GameAssets.h"
#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "localisation/DeviceLanguage.h"
#include "platform/DataFolder.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/TempFolder.h"
#include "support/GameFixture.h"

namespace localisation_testing {

namespace fs = std::filesystem;

inline std::string PackagedLanguages() {
    return std::string(SCRAPYARD_SOURCE_ASSETS) + "/Languages";
}

// A data folder of its own, an English device and a scene holding the save record's manager;
// Build() adds the test's own objects to that scene.
class LocalisationFixture : public game_testing::GameFixture {
  protected:
    static constexpr const char* kScene = "LocalisationTest";

    LocalisationFixture() {
        dataFolder = engine::DataFolder(temp.Path());
        DeviceLanguage::Set("English");
        // The callback looks at build when the scene loads, not when it is registered, so a test
        // may replace build between two loads.
        engine::SceneManager::Register(kScene, [this] {
            engine::GameObject* object = engine::GameObject::Create("GameDataManager");
            object->AddComponent<GameDataManager>()->data = &Data();
            if (build) build();
        });
    }
    // The device language is static state, so without this reset the next test could inherit it.
    ~LocalisationFixture() override { DeviceLanguage::Reset(); }

    void LoadScene(std::function<void()> builder = {}) {
        build = std::move(builder);
        harness.Load(kScene);
    }

    GameData& Data() { return content::GameAssets::Data(); }
    std::string LanguagesFolder() const { return dataFolder + "/Languages"; }

    void WriteLanguage(const std::string& name, const std::string& text) {
        fs::create_directories(LanguagesFolder());
        testing_support::WriteFile(LanguagesFolder() + "/" + name + ".csv", text);
    }
    // The game's own files, as the first start leaves them.
    void CopyPackagedLanguages() {
        fs::create_directories(LanguagesFolder());
        // copy_file throws when the target already exists, so call this once, before
        // WriteLanguage() adds a file of the same name.
        for (const auto& entry : fs::directory_iterator(PackagedLanguages()))
            if (entry.path().extension() == ".csv")
                fs::copy_file(entry.path(), LanguagesFolder() + "/" + entry.path().filename().string());
    }

    testing_support::TempFolder temp;
    std::string dataFolder;
    std::function<void()> build;
};

}  // namespace localisation_testing
