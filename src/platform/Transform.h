#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one object relative to its parent. World values are derived on
// demand from the parent chain and kept until this transform or one above it changes.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const;
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        stamp_ = ++changes_;
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        stamp_ = ++changes_;
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        stamp_ = ++changes_;
    }
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = kUp);

    // Re-parenting while the engine walks the hierarchy (activation, destruction) is refused with
    // an error; SetParentDeferred applies the change at the end of the frame instead.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParentDeferred(Transform* parent, bool worldPositionStays = true);
    Transform* parent() const { return parent_; }
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Direct children first, then deeper; names may be paths like "Body/Door".
    Transform* Find(std::string_view name) const;
    Transform* FindDeep(std::string_view name) const;

    // Grows with every change of any transform's local pose or parent: caches of world poses
    // (the physics world's) skip their checks while it stands still.
    static uint64_t changeCount() { return changes_; }
    // The changeCount() of this transform's own last change of local pose or parent: a pose cache
    // compares these along the parent chain instead of the poses themselves.
    uint64_t changeStamp() const { return stamp_; }
    // Grows whenever any transform gains or loses a child or moves among its siblings: caches of
    // a subtree's order (a canvas's drawing order) check it.
    static uint64_t hierarchyChangeCount() { return hierarchyChanges_; }

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    // The world pose as the parent chain gives it, with what it was derived from: valid while the
    // own stamp, the parent and the parent's pose version are the same.
    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        uint64_t stamp = 0;
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;    // 0: never derived
        uint64_t checkedAt = 0;  // changeCount() when last found valid: no need to look again
        Matrix4 inverse{1};
        uint64_t inverseOf = 0;  // the version the inverse was made for; 0: none yet
    };
    const WorldPose& Pose() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    uint64_t stamp_ = 0;
    mutable WorldPose pose_;
    static inline uint64_t changes_ = 0;
    static inline uint64_t poseVersions_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace engine
