/*
 * Keeps a position, rotation and scale relative to the parent and derives the world pose from them
 * on demand. Setters store local values and mark the transform as changed; Pose() then rebuilds
 * the cached matrix, rotation and scale only where this transform or one above it has changed.
 * World setters convert through the parent into local values. Re-parenting edits the child lists
 * and can recompute the local values so that the object stays in place.
 */
#include "platform/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/VectorMath.h"
#include "platform/World.h"

namespace engine {

Vector3 Transform::localEulerAngles() const {
    return Quat::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& d) {
    localRotation_ = Quat::Euler(d);
    // Code that writes a local value must do this too: the new changes_ makes Pose() look again,
    // and the new stamp_ makes it rebuild. Without it the old pose would be returned.
    stamp_ = ++changes_;
}

const Transform::WorldPose& Transform::Pose() const {
    // No transform changed since the last look: the chain above need not be walked again.
    if (pose_.version != 0 && pose_.checkedAt == changes_) return pose_;
    // The parent is brought up to date first, so its version shows a change anywhere above. If a
    // parent's version goes from 4 to 9, a child that stored 4 no longer matches, rebuilds and
    // takes a new version itself, which in turn reaches its own children.
    const WorldPose* above = parent_ ? &parent_->Pose() : nullptr;
    const uint64_t aboveVersion = above ? above->version : 0;
    // Recorded even when the pose proves unchanged, so the next call can return early.
    pose_.checkedAt = changes_;
    if (pose_.version != 0 && pose_.stamp == stamp_ && pose_.parent == parent_ &&
        pose_.parentVersion == aboveVersion)
        return pose_;
    // Applied from right to left: scale, rotate, then move. With scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) lands at (7,0,0).
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    pose_.matrix = above ? above->matrix * local : local;
    pose_.rotation = above ? glm::normalize(above->rotation * localRotation_) : localRotation_;
    // Multiplied axis by axis. The shear that a rotated child gets under an uneven parent scale
    // appears only in the matrix.
    pose_.scale = above ? above->scale * localScale_ : localScale_;
    pose_.stamp = stamp_;
    pose_.parent = parent_;
    pose_.parentVersion = aboveVersion;
    pose_.version = ++poseVersions_;
    return pose_;
}

Matrix4 Transform::localToWorldMatrix() const {
    return Pose().matrix;
}

Matrix4 Transform::worldToLocalMatrix() const {
    // Kept with the pose: every pointer query over the UI inverts each widget's matrix.
    const WorldPose& pose = Pose();
    // pose refers to pose_ itself. A rebuild changes version, so the inverse is computed once per
    // rebuilt pose and only when asked for.
    if (pose.inverseOf != pose.version) {
        pose_.inverse = glm::inverse(pose.matrix);
        pose_.inverseOf = pose.version;
    }
    return pose_.inverse;
}

Vector3 Transform::position() const {
    // Only the parent's matrix is needed, so this transform's own pose is not built.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? Pose().rotation : localRotation_;
}

Vector3 Transform::eulerAngles() const {
    return Quat::EulerAngles(rotation());
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Pose().scale : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    stamp_ = ++changes_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * world. Normalising keeps
    // rounding errors from building up over repeated turns.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    stamp_ = ++changes_;
}

void Transform::SetEulerAngles(const Vector3& d) {
    SetRotation(Quat::Euler(d));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const {
    return rotation() * kForward;
}
Vector3 Transform::right() const {
    return rotation() * kRight;
}
Vector3 Transform::up() const {
    return rotation() * kUp;
}
void Transform::SetForward(const Vector3& d) {
    SetRotation(Quat::LookRotation(d));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(Pose().matrix * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

// Rotation only, so the length is kept. With scale 2 and position (5,0,0), (1,0,0) stays (1,0,0)
// here, becomes (2,0,0) in TransformVector, whose w of 0 drops the position, and (7,0,0) in
// TransformPoint.
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(Pose().matrix * Vector4(v, 0));
}

void Transform::Translate(const Vector3& delta, Space space) {
    // In Self space delta follows the rotation but not the scale, so its length is in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quat::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case below
        // multiplies on the left.
        localRotation_ = glm::normalize(localRotation_ * q);
        stamp_ = ++changes_;
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Vector3 worldAxis = space == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quat::AngleAxis(degrees, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back. Half a turn about the y axis through
    // (1,0,0) takes (3,0,0) to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target within about 0.000001 units gives no usable direction, so the rotation stays as it
    // is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, worldUp));
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // A cycle would make the walks up the parents, as in Pose() and root(), run without end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '" + owner_->name + "' a child of its own descendant");
        return false;
    }
    World* world = owner_->world();
    if (world && world->IsTraversingHierarchy()) {
        Log::Error("Cannot re-parent '" + owner_->name +
                   "' while the hierarchy is being traversed; use SetParentDeferred");
        return false;
    }
    // Read before detaching, while the old parent still counts towards the world values and the
    // active state.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    stamp_ = ++changes_;
    if (parent_) parent_->children_.push_back(this);
    ++hierarchyChanges_;
    // Otherwise the local values are kept as they are, and the object moves with its new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where the parent
        // scale is 0 gets 0 instead of a division by zero.
        localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        stamp_ = ++changes_;
    }
    if (world) world->OnParentChanged(owner_, wasActive);
    return true;
}

// With a world, the request is handed to it; without one, the change is made at once.
void Transform::SetParentDeferred(Transform* parent, bool worldPositionStays) {
    if (World* world = owner_->world())
        world->DeferReparent(this, parent, worldPositionStays);
    else
        SetParent(parent, worldPositionStays);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    ++hierarchyChanges_;
    parent_ = nullptr;
    stamp_ = ++changes_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// A transform without a parent is in no child list, so its index comes from the world, or is 0
// without one.
int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->world() ? owner_->world()->RootIndex(owner_) : 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts the list without this transform. In A, B, C, moving A to 1 gives B, A, C;
    // an index of 9 is clamped to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    ++hierarchyChanges_;
}

void Transform::SetAsLastSibling() {
    // The size is one too high once this transform is taken out; the clamp in SetSiblingIndex
    // corrects that.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name != head) continue;
        if (slash == std::string_view::npos) return c;
        // If the rest of the path fails here, the search goes on to later siblings of the same
        // name. "a/b" is found under a second "a" when the first has no "b".
        if (Transform* found = c->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Direct children are tried before deeper levels, then each child's whole subtree in order, so a
// path may start at any depth below this transform.
Transform* Transform::FindDeep(std::string_view name) const {
    if (Transform* direct = Find(name)) return direct;
    for (Transform* c : children_)
        if (Transform* found = c->FindDeep(name)) return found;
    return nullptr;
}

}  // namespace engine
