#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers and their names. A mask has one bit per layer: bit n is layer n.
// Layers 0-5 follow the usual engine defaults; the game's own layers sit above them.
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    // Every layer except "Ignore Raycast": what a query without a mask sees.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
    static constexpr int kAllLayers = ~0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(value) >> layer) & 1u);
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // For layers the game names at start-up; refuses (false) the built-in ones and bad indexes.
    static bool SetLayerName(int layer, std::string_view name);

    int value = 0;
};

}  // namespace engine
