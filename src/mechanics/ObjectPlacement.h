#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "core/stage/IStagePreparation.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A stage that plays by itself: takes old parts off (shake, drop, carry away by `direction`,
// hide), then puts new parts on (slide in from `direction` away, shake). The stage ends once every
// part of both lists has finished.
class ObjectPlacement : public engine::Component, public IFizikler, public IStagePreparation {
  public:
    engine::Vector3 direction{0};  // carried away by this offset; put parts slide in from it
    float speed = 2;               // raised to 5 at start
    bool take = false;
    std::vector<engine::GameObject*> TakeCarParts;  // the pivots made for them once physics is added
    bool addPhysicsToTarget = false;
    bool removePhysicFromTarget = false;
    bool shake = false;
    bool put = false;
    std::vector<engine::GameObject*> PutCarParts;  // hidden by the runner until their turn
    bool putShake = false;

    std::vector<engine::Vector3> takeStartPos, takeEndPos, putStartPos, putEndPos;
    int Counter = 0;  // parts finished
    bool secondStage = false;
    bool nextStage = false;

    const char* fizikName() const override { return "placement"; }

    // New parts stay out of sight until this stage puts them on.
    void PrepareAtLevelStart() override;
    void Start() override;
    void Update() override;

  private:
    void AddPhysics();
    void RemovePhysics();
    void RecordPositions();
    void StartPutPhase();
    engine::Routine Take(int i);
    engine::Routine Put(int b);
    int PartCount() const;
};
