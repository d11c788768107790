#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IScrewStage.h"
#include "core/stage/IStagePreparation.h"
#include "core/stage/IUpgradeable.h"
#include "mechanics/ScrewLevelData.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The screw stage: while the finger is held the screwdriver (this object) sits on the current
// screw, which turns and travels `kTravel` along its own axis; then the screwdriver glides to the
// next one. Removal drops the loosened screws and sends them flying at the camera; fitting shows
// the new screws when the stage begins and leaves them in. With `wheelEffect` the nuts hang on a
// pivot with their wheel, which turns a little with every frame of screwing.
class ScrewPhysic : public engine::Component,
                    public IFizikler,
                    public IUpgradeable,
                    public IStagePreparation,
                    public IScrewStage {
  public:
    static constexpr float kTravel = 0.2f;  // how far a screw moves along its axis
    static constexpr float kTurnPerFrame = 15;

    bool take = true;                        // true: the screws come out; false: they go in
    std::vector<engine::Transform*> Screws;  // worked in order; each one's forward is its axis
    float wheelEffect = 0;                   // degrees the wheel turns per frame of screwing; 0: no wheel
    engine::GameObject* targetObj = nullptr;
    std::vector<ScrewPhysic*> screwFiziks;   // the run sharing one bar segment, this stage included
    ScrewPhysic* progressliScrew = nullptr;  // the member of the run that owns the segment
    std::vector<ScrewLevelData> screwLevelDatas;
    int currentObjectID = 0;
    // Where the screws are handed at level start and the wheel's pivot hangs: what carries the car
    // on the stand. Null: the stand itself.
    engine::Transform* carStand = nullptr;

    float speed = 0;
    float totalVida = 0;    // screws in the whole run
    float currentVida = 0;  // screws of the run finished so far
    engine::ParticleSystem* fx_ScrewEffect = nullptr;
    ScrewLevelData* selectedScrewLevelData = nullptr;
    engine::Camera* mainCamera = nullptr;

    const char* fizikName() const override { return "screw"; }
    void SetLevel(int _level) override;
    int ScrewCount() const override { return static_cast<int>(Screws.size()); }
    // Screws leave the part they fix for the stand; screws still to be fitted wait hidden.
    void PrepareAtLevelStart() override;
    void Start() override;

    // Where in the run's segment the bar stands: screws done, plus the share of the one turning.
    float RunProgress(float shareOfCurrent) const;
    bool finished() const { return currentObjectID >= ScrewCount(); }

  private:
    void CollectRun();
    void StartWheelForm();
    engine::Transform* StandTransform() const;
    engine::GameObject* WheelPutByPreviousStage() const;
    bool FingerWorking() const;
    void SetEmission(float rate);
    void ReportProgress(float value) const;
    void PlayTurning(bool wheelForm) const;
    void TurnWheel();
    engine::Routine DriveScrew(bool wheelForm);
    engine::Routine GlideToNext(bool wheelForm);
    engine::Routine Finish(bool wheelForm);
    engine::Routine DestroyScrew(engine::Transform* screw);

    std::vector<engine::RoutineHandle> flights_;
};
