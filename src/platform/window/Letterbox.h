#pragma once

#include "platform/MathTypes.h"

namespace engine {

// Where the logical portrait screen sits inside a window: scaled to fit, centred, bars on the
// long sides. Window pixels have their origin top left, y down; logical pixels bottom left, y up.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(int windowWidth, int windowHeight);

    // Viewport in window pixels, origin bottom left as GL wants it.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float scale() const { return scale_; }  // window pixels per logical pixel

    Vector2 WindowToLogical(Vector2 windowPixel) const;

  private:
    int windowHeight_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float scale_ = 1;
};

}  // namespace engine
