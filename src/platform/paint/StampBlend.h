#pragma once

#include <cstdint>

namespace engine {

// Blends one row of brush weights into RGBA texels (straight alpha). Texel i takes weight w[i],
// 0..255; a zero weight leaves it unchanged, so a row is blended whole without branches (and the
// compiler can vectorise it). Each step toward the target is rounded up, so that faint stamps
// repeated still arrive. `alpha` receives the new alpha of each texel.
class StampBlend {
  public:
    static void AlphaOver(uint8_t* rgba, uint8_t* alpha, const uint8_t* w, int n, const uint8_t color[4]);
    static void Erase(uint8_t* rgba, uint8_t* alpha, const uint8_t* w, int n);
    // Toward base times tint.
    static void Restore(uint8_t* rgba, uint8_t* alpha, const uint8_t* base, const uint8_t* w, int n,
                        const uint8_t tint[4]);

  private:
    static void RestoreUntinted(uint8_t* rgba, uint8_t* alpha, const uint8_t* base, const uint8_t* w, int n);
};

}  // namespace engine
