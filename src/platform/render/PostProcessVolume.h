#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/render/PostProcessProfile.h"

namespace engine {

// A global post-processing volume: while it is active and holds a profile, the renderer applies
// that profile to the cameras' picture, mixed in by `weight`. Swapping the profile switches the
// effect on or off at once.
class PostProcessVolume : public Component {
  public:
    std::shared_ptr<PostProcessProfile> profile;
    float weight = 1;  // 0: the picture as the cameras drew it, 1: the profile's result

    bool blurs() const { return profile && profile->blurs() && weight > 0; }
    // The first active volume of the current world that blurs; null when none does.
    static const PostProcessVolume* ActiveBlur();
};

}  // namespace engine
