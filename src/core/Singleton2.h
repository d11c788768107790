#pragma once

#include "platform/Component.h"

// Base of a component that keeps one instance per type. The first one becomes the instance (and,
// with dontDestroyOnLoad, survives scene changes) and runs AwakeSingleton; any later one destroys
// its own scene object. Derived classes that override Awake or OnDestroy call these.
template <class T>
class Singleton2 : public engine::Component {
  public:
    bool dontDestroyOnLoad = false;

    static T* Instance() { return instance_; }

    void Awake() override {
        if (instance_ && instance_ != this) {
            engine::GameObject::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (dontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(gameObject());
        AwakeSingleton();
    }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  protected:
    virtual void AwakeSingleton() {}

  private:
    static inline T* instance_ = nullptr;
};
