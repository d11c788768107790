#pragma once

#include <string>

namespace engine {

// Where the player left the window: its size and place on the desktop, and whether it was full
// screen. Kept as a small JSON file in the data folder so the next start opens it the same way.
struct WindowPlacement {
    static constexpr int kCentered = -1000000;  // no remembered place: let the desktop centre it
    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;
    static constexpr int kMaxSide = 16384;

    int x = kCentered;
    int y = kCentered;
    int width = 540;
    int height = 960;
    bool fullscreen = false;

    // The defaults when the file is missing; the defaults and a one-line *warning when it is
    // unreadable or holds sizes no window could have.
    static WindowPlacement Load(const std::string& path, std::string* warning);
    // Written through a temporary file, so a crash leaves the old placement or the new one.
    bool Save(const std::string& path, std::string* error) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
