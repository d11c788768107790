/*
 * Keeps one table of layer names for the whole program and translates between names, indexes and
 * bit masks. The table is filled on first use, and SetLayerName can change it afterwards, so a
 * lookup reflects the names at that moment.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

constexpr int kFirstGameLayer = 8;

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Background";
        n[9] = "HammerMoveArea";
        n[10] = "CarPart";
        // The cable stage lifts a held head onto 11 and pins sockets on 13 by number.
        n[11] = "CableHeld";
        n[12] = "CableMoveArea";
        n[13] = "CableSocket";
        n[14] = "Tool";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
    // When two layers share a name, the lowest index wins.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Unsigned so that layer 31 can be shifted safely; "Default" and "Water" give 1 | 16 = 17.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < kFirstGameLayer || layer >= kLayerCount) return false;
    Names()[layer] = std::string(name);
    return true;
}

}  // namespace engine
