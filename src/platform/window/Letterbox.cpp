/*
 * Fits the logical screen into a window at the smaller of the two side ratios, so neither side
 * overflows, and maps window points back through that rectangle.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/Screen.h"

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight) : windowHeight_(windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    scale_ = std::min(static_cast<float>(windowWidth) / Screen::width,
                      static_cast<float>(windowHeight) / Screen::height);
    width_ = std::max(1, static_cast<int>(std::lround(Screen::width * scale_)));
    height_ = std::max(1, static_cast<int>(std::lround(Screen::height * scale_)));
    x_ = (windowWidth - width_) / 2;
    y_ = (windowHeight - height_) / 2;
}

Vector2 Letterbox::WindowToLogical(Vector2 p) const {
    // A window without area has no mapping, so the point comes back unchanged; this also avoids
    // dividing by zero.
    if (width_ <= 0 || height_ <= 0) return p;
    float fromBottom = static_cast<float>(windowHeight_) - p.y;
    return {(p.x - x_) * Screen::width / static_cast<float>(width_),
            (fromBottom - y_) * Screen::height / static_cast<float>(height_)};
}

}  // namespace engine
