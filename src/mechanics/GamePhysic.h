#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/physics/RaycastHit.h"

// Ray casts from the main camera under the finger, optionally shifted on screen (mechanics pass
// (0, fingerOffset, 0) so the tool sits above the finger), and smoothing toward what they hit.
// mask names the one physics layer to hit; nullptr hits every layer a plain query sees.
class GamePhysic : public engine::Component {
  public:
    static GamePhysic* instance;

    void Awake() override;
    void OnDestroy() override;

    // The point under the pointer; else where the camera's forward axis hits; else zero.
    engine::Vector3 MouseRaycastPoint(const engine::Vector3& pos, const char* mask = nullptr) const;
    // The whole hit under the pointer; an all-zero record when nothing is hit.
    engine::RaycastHit MouseRaycastHit(const char* mask = nullptr) const;
    // The point under pointer + posOffset; pos itself when nothing is hit.
    engine::Vector3 MouseRaycastPointPosOffset(const engine::Vector3& pos, const engine::Vector3& posOffset,
                                               const char* mask = nullptr) const;
    engine::RaycastHit MouseRaycastHitPosOffset(const engine::Vector3& posOffset,
                                                const char* mask = nullptr) const;
    // Both of the above from one cast: the point (pos when nothing is hit) and the normal there.
    struct Aim {
        engine::Vector3 point, normal;
    };
    Aim MouseAimPosOffset(const engine::Vector3& pos, const engine::Vector3& posOffset,
                          const char* mask = nullptr) const;

    engine::Vector3 SmoothNormal(const engine::Vector3& pos, bool lerp, float speed,
                                 const char* mask = nullptr) const;
    engine::Vector3 SmoothHit(const engine::Vector3& pos, bool lerp, float speed,
                              const char* mask = nullptr) const;
    engine::Vector3 SmoothNormalPosOffset(const engine::Vector3& pos, const engine::Vector3& posOffset,
                                          bool lerp, float speed, const char* mask = nullptr) const;
    engine::Vector3 SmoothHitPosOffset(const engine::Vector3& pos, const engine::Vector3& posOffset,
                                       bool lerp, float speed, const char* mask = nullptr) const;

    // lerp: a frame-time share of the way; otherwise at most speed × frame time, never past target.
    static engine::Vector3 Smooth(const engine::Vector3& pos, const engine::Vector3& target, bool lerp,
                                  float speed);
    // The one-layer mask a layer name stands for; unknown names hit nothing.
    static int MaskOf(const char* mask);

  private:
    static bool CastThroughScreen(const engine::Vector3& screenPoint, const char* mask,
                                  engine::RaycastHit& hit);
    static engine::Vector3 PointerScreen(const engine::Vector3& posOffset);
};
