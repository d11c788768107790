#pragma once

#include <memory>
#include <vector>

#include "platform/EngineSystem.h"

namespace engine {

class Object;
class Tween;

// Owns and ticks every running top-level tween once a frame, after Update and the frame routines,
// on scaled frame time (unscaled for tweens that ask). A tween first moves on the frame after the
// one that created it, so "1 s" ends on the same frame as a 1 s routine wait started with it.
// Tweens without a target belong to the scene that made them and die when it unloads;
// a survivor's tweens should name it as their target.
class TweenManager : public EngineSystem {
  public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the running engine, or null.
    static TweenManager* Active();

    void Add(std::shared_ptr<Tween> tween);
    void Tick(float deltaTime, float unscaledDeltaTime);

    // Kills the top-level tweens of `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int KillById(int id, bool complete = false);
    bool IsTweening(const Object* target) const;
    // Running top-level tweens (a sequence counts once).
    int ActiveCount() const;

    void OnUpdate() override;
    void OnSceneUnloading() override;
    void OnEndOfFrame() override;

  private:
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens_;  // creation order
    bool ticking_ = false;
};

}  // namespace engine
