#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class MeshRenderer;
class Material;

struct DrawItem {
    MeshRenderer* renderer = nullptr;
    const Material* material = nullptr;
    int queue = 2000;
    int sortingOrder = 0;
    float distance = 0;  // from the camera, along its view axis
    uint64_t creation = 0;
};

// The order meshes are drawn in: by render queue; opaque queues front to back (cheap early depth
// rejection), transparent ones (2500 and up) back to front so blending composes correctly.
class DrawOrder {
  public:
    static constexpr int kShaderDefaultQueue = 2000;
    static constexpr int kFirstTransparentQueue = 2500;

    // A queue of -1 means "the shader's own", which for our shaders is geometry.
    static int EffectiveQueue(int materialQueue) {
        return materialQueue < 0 ? kShaderDefaultQueue : materialQueue;
    }
    static bool Less(const DrawItem& a, const DrawItem& b);
    static void Sort(std::vector<DrawItem>& items);
};

}  // namespace engine
