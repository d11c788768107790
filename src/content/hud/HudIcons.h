#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace content {

// The HUD's pictures, drawn from primitives once per run, when first shown: white on transparent,
// so that an image colour tints them. Tool and part icons use the progress-bar icon names ("Paint",
// "Wheel"...); the others are "soundOn", "soundOff", "musicOn", "musicOff", "hapticOn", "hapticOff", "gear",
// "globe", "hand", "gift", "giftOpen", "check", "video", "steering", "skip", "next", "close",
// "star", "grinder", "outline". Unknown names give a plain disc.
class HudIcons {
  public:
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
};

}  // namespace content
