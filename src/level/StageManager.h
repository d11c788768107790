#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LevelType.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class IScrewStage;
class PhysicsChecker;
struct GameData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The stage runner of a restoration level, on the object "STAGES": numbers the stages, applies
// the tool levels, shows one stage after the other with the camera at its view, plays the
// stage-complete effects and runs the level end.
class StageManager : public engine::Component {
  public:
    static StageManager* instance;

    LevelType levelType = LevelType::Normal;
    std::vector<engine::GameObject*> stages;       // playing order
    std::vector<engine::Transform*> stagesCamPos;  // one per stage; a null entry keeps the camera
    std::vector<bool> progressBarNextStage;        // one per stage: owns a bar segment
    std::string stageName;                         // the stage that finished last, sent with stage telemetry
    int currentStageID = 0;                        // next stage to start: the number of stages started
    int currentProgressBarID = 0;
    int zembloStageCounter = 1;  // running stage number for telemetry, from 1 in every level
    engine::Vector3 CameraEndPos{0};
    engine::Quaternion CameraEndRot{1, 0, 0, 0};
    std::unique_ptr<PhysicsChecker> physicsChecker;
    engine::GameObject* popUp = nullptr;  // reward pop-up at the end of a secret level

    StageManager();
    ~StageManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the first stage a frame later.
    void StageManagerStart();
    // Ends the current stage (mechanics, the HUD's next and skip buttons) and moves on.
    void NextStage(bool NotWait);
    // The skip button's way to end the current stage: as NextStage, traced as skipped.
    void SkipStage();
    // The screw stages from stage `fromThisOrder` on, in order, up to and including the first one
    // that owns a bar segment: the run of screw stages that share that segment. Other stages in
    // between are passed over. Read from the per-stage flags, so it answers before the level starts.
    std::vector<IScrewStage*> GetScrewPhysics(int fromThisOrder) const;
    void RideCar();
    void DenyRide();

    int stageCount() const { return static_cast<int>(stages.size()); }

  private:
    engine::Routine StartFirstStage();
    engine::Routine WaitForSparkles(bool NotWait);
    engine::Routine NextStageFunction(bool NotWait);
    engine::Routine GameOver();
    engine::Routine waitRewardPurchase();
    engine::Routine WaitForCamera();

    void RegisterStages();
    void PrepareStages();
    void SetAllStagesActive(bool active);
    void MidLevelInterstitial(const engine::GameObject& stage) const;
    GameData* Data() const;
    void TraceStage(const char* state, int index) const;

    int lastEndedStage_ = -1;
    bool skipRequested_ = false;
};
