#pragma once

#include <cstdint>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of every behaviour. Hooks run in creation order:
// Awake once, when the component first exists in an active hierarchy (even while disabled);
// OnEnable / OnDisable whenever it becomes effectively enabled or stops being so;
// Start once, before its first Update or FixedUpdate, only while enabled;
// OnDestroy at the end of the frame it was destroyed in, if Awake ran.
// Deactivating the object stops the component's routines; disabling the component does not.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World* world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyRequested() const { return destroyRequested_; }
    uint64_t creationId() const { return creationId_; }

    // Runs the routine at once up to its first wait. Refused (empty handle) while the object is
    // inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    int runningRoutineCount() const { return routineCount_; }

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty base versions mark the component, so the world's passes skip it from then on:
    // most components (transforms, meshes, colliders, widgets) have nothing to do each frame.
    virtual void Update() { idleInUpdate_ = true; }
    virtual void FixedUpdate() { idleInFixedUpdate_ = true; }
    virtual void LateUpdate() { idleInLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;
    uint64_t creationId_ = 0;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    bool startQueued_ = false;
    bool idleInUpdate_ = false, idleInFixedUpdate_ = false, idleInLateUpdate_ = false;
};

}  // namespace engine

// Users of Component get GameObject too; Component::GetComponent is defined there.
#include "platform/GameObject.h"
