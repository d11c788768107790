#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/stage/IFizikler.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class CablePin;

namespace engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
struct RaycastHit;
}  // namespace engine

// The cable stage: the heads of the cables from the engine start at shuffled spots; the finger
// drags each one over the engine bay and drops it on a battery socket. A head shows solid only
// over its own socket. All pinned with some wrong: the battery smokes; all right: the stage ends
// 0.7 s later.
class CablePhysic : public engine::Component, public IFizikler {
  public:
    static constexpr int kHeldLayer = 11;
    static constexpr int kSocketLayer = 13;
    static constexpr float kRayLength = 100;
    static constexpr float kEndDelay = 0.7f;

    engine::GameObject* Battery = nullptr;  // its children are the sockets, in order
    engine::GameObject* Engine = nullptr;   // its children are the terminals, in the same order
    engine::Vector2 deltaFinger{0, 50};
    int cableLayer = 0;
    int cableMoveLayer = 0;
    int socketLayer = 1 << kSocketLayer;
    engine::ParticleSystem* boltPS = nullptr;
    engine::ParticleSystem* smokePs = nullptr;
    std::vector<CablePin*> cablePins;  // the heads below the stage object, found at start
    bool cannotSit = false;
    engine::Transform* selectedCable = nullptr;
    engine::Vector3 LastPosOfSelectedCable{0};
    engine::Camera* mainCam = nullptr;
    engine::Transform* ropes = nullptr;
    // Where the ropes and the pinned heads go when the stage ends, to stay on the car as it turns;
    // null: the scene root.
    engine::Transform* ropesKeeper = nullptr;
    std::vector<CablePin*> caplePinTouchables;     // the heads, numbered 1.. in the scene
    std::vector<engine::Transform*> engineCables;  // the cables' fixed ends, one per terminal
    std::vector<std::shared_ptr<engine::Material>> pointMats, pointMatsTrans;  // by pinNo - 1
    std::vector<CablePin*> cables;  // the socket pins made at start
    std::vector<engine::Transform*> randomPos;

    const char* fizikName() const override { return "cable"; }
    void Start() override;
    void Update() override;

    void Select(engine::Vector2 screen);
    void Drag(engine::Vector2 screen);
    void Drop(engine::Vector2 screen);
    void UnSelectCable(const std::string& mesaj);
    bool completing() const { return completing_; }

  private:
    void Shuffle();
    bool Cast(engine::Vector2 screen, int mask, engine::RaycastHit& hit) const;
    CablePin* SocketUnder(engine::Vector2 screen) const;
    void CheckDrop(engine::Vector2 screen);
    bool InView(const engine::Transform& t) const;
    void SmokeCheck();
    void CompletionCheck();
    engine::Routine EndAfterDelay();
    static engine::Transform* Look(engine::Transform& head);

    bool completing_ = false;
};
