#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelType.h"
#include "core/SceneType.h"
#include "platform/MathTypes.h"

class AudioManager;
class StageManager;

namespace engine {
class GameObject;
}

namespace game_testing {

class TestStage;

// A restoration level made of stand-in stages: "STAGES" with its runner, a camera with its mover,
// "StagePassEffect" and cube, the level driver, a stand and a pop-up, and the scene singletons the
// runner and driver talk to: a HUD and level bar without widgets, haptics and a silent sound player.
struct TestLevel {
    static constexpr const char* kScene = "TestLevel";

    struct Stage {
        bool progress = false;                  // owns a bar segment
        std::string name = "extra";             // fizikName
        std::optional<engine::Vector3> camPos;  // the stage's camera point; none keeps the camera
        int toolRecords = 0;                    // > 0: an upgradeable stage with that many records
        bool mechanicInChild = false;           // the mechanic sits on a child of the stage object
        bool notWait = false;                   // what the mechanic passes to NextStage

        Stage& Segment(bool owns = true) {
            progress = owns;
            return *this;
        }
        Stage& Named(std::string fizikName) {
            name = std::move(fizikName);
            return *this;
        }
        Stage& View(engine::Vector3 point) {
            camPos = point;
            return *this;
        }
        Stage& Tools(int records) {
            toolRecords = records;
            return *this;
        }
        Stage& InChild() {
            mechanicInChild = true;
            return *this;
        }
        Stage& NoWait(bool on = true) {
            notWait = on;
            return *this;
        }
    };

    std::vector<Stage> stages;
    LevelType levelType = LevelType::Normal;
    SceneType sceneType = SceneType::Game;
    engine::Vector3 cameraStart{0, 2, -10};
    int levelValue = 3;
    float grindPaintDis = 1;
    bool bareHud = true;  // off where the test builds the real HUD itself
    std::string leftOut;  // a bare HUD singleton ("UIManager", "LevelBar", ...) left out: a broken level

    // Registers the scene under kScene with this layout (replacing an earlier one).
    void Register() const;
    void Build() const;

    // Stages of the loaded level (nullptr past the end).
    static engine::GameObject* StageObject(int index);
    static TestStage* StageMechanic(int index);
    static engine::GameObject* Camera();
    // A sound player with silent clips named after their array and index ("physic17").
    static AudioManager* SilentSoundPlayer();
};

}  // namespace game_testing
