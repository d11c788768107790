#pragma once

namespace engine {

// The logical screen every position is measured in: portrait 1080 x 1920 whatever the window.
struct Screen {
    static constexpr int width = 1080;
    static constexpr int height = 1920;
};

}  // namespace engine
