/*
 * Finds movement anywhere up a transform's parent chain by walking it beside a remembered copy,
 * which is rebuilt when the two no longer line up.
 */
#include "platform/physics/detail/PoseTracker.h"

#include "platform/Transform.h"

namespace engine::detail {
namespace {

bool SameLink(const Transform& t, const Vector3& p, const Quaternion& r, const Vector3& s) {
    return t.localPosition() == p && t.localRotation() == r && t.localScale() == s;
}

}  // namespace

PoseTracker::Change PoseTracker::Update(const Transform& t) {
    size_t i = 0;
    bool poseChanged = false;
    const Transform* cur = &t;
    for (; cur && i < chain_.size(); cur = cur->parent(), ++i) {
        Link& link = chain_[i];
        if (link.transform != cur) break;
        // A new stamp with equal values just refreshes the stamp, so writing the same pose back
        // still reports None.
        if (cur->changeStamp() == link.stamp) continue;
        link.stamp = cur->changeStamp();
        if (!SameLink(*cur, link.position, link.rotation, link.scale)) {
            poseChanged = true;
            link.position = cur->localPosition();
            link.rotation = cur->localRotation();
            link.scale = cur->localScale();
        }
    }
    // Both sides must run out together: a root that gained or lost a parent leaves one longer and
    // falls through to the rebuild.
    if (!cur && i == chain_.size()) return poseChanged ? Change::Pose : Change::None;

    bool wasEmpty = chain_.empty();
    chain_.clear();
    for (cur = &t; cur; cur = cur->parent())
        chain_.push_back(
            {cur, cur->changeStamp(), cur->localPosition(), cur->localRotation(), cur->localScale()});
    // With nothing remembered, as after Reset, the answer is Pose rather than Parents.
    return wasEmpty ? Change::Pose : Change::Parents;
}

}  // namespace engine::detail
