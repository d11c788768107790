#pragma once

#include <functional>

#include "platform/MathTypes.h"

namespace engine {

class GameObject;
class Transform;

// A template for objects made at run time: what a scene would hold as "a copy of" some template
// object. The builder creates the object (and its children) under the given parent; Awake and
// OnEnable wait until it returns, so it can set fields first.
class Prefab {
  public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;

  private:
    Builder builder_;
};

}  // namespace engine
