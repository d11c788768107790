#pragma once

namespace engine {
class Graphic;
}

class UIExtentions {
  public:
    // Keeps the colour, changes only its opacity; a missing widget is skipped.
    static void SetAlpha(engine::Graphic* g, float newAlpha);
};
