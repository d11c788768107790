#pragma once

#include <concepts>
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
    // The world's passes call these only on components whose type overrides them (decided when
    // the component is added): most components (meshes, colliders, widgets) have nothing to do
    // each frame. An override may call these base versions freely.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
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
    bool runsUpdate_ = false, runsFixedUpdate_ = false, runsLateUpdate_ = false;  // from the type
};

// Whether T leaves a per-frame hook as Component's own: naming the hook through T gives
// Component's member exactly when no class between them overrides it. A hook T's users cannot
// name (private, overloaded) counts as overridden.
template <typename T>
concept InheritsBaseUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept InheritsBaseFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept InheritsBaseLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};

}  // namespace engine

// Users of Component get GameObject too; Component::GetComponent is defined there.
#include "platform/GameObject.h"
