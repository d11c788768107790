#pragma once

#include "platform/MathTypes.h"

namespace engine {
class Camera;
}

namespace engine::detail {

class GpuCache;
class ShaderLibrary;
class DynamicBuffer;

// What one camera sees, with the projection already in GL's -1..1 depth range.
struct CameraView {
    const Camera* camera = nullptr;
    Matrix4 view{1};
    Matrix4 projection{1};
    Matrix4 viewProjection{1};
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    int viewportWidth = 1;   // pixels
    int viewportHeight = 1;  // pixels
};

struct RenderContext {
    GpuCache& cache;
    ShaderLibrary& shaders;
    DynamicBuffer& buffer;
};

}  // namespace engine::detail
