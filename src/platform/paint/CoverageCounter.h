#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace engine {

class PaintableTexture;

// The share of a paint layer's texels whose alpha passes a threshold (its alpha ratio), for
// stages that end when enough of a part is painted, erased or restored.
class CoverageCounter : public Component {
  public:
    enum class Comparison { Above, Below };

    // Null: the one on this object.
    PaintableTexture* paintable = nullptr;
    float threshold = 0.5f;
    Comparison comparison = Comparison::Above;
    // Seconds of game time between counts; 0 counts on every call.
    float interval = 0.2f;
    // Count only the texels the mesh's texture coordinates cover, so that unused parts of the
    // texture do not weigh in.
    bool useUvMask = true;

    // 0..1. The first call describes the surface before anything changed it (the base texture),
    // whatever the layer holds by then; later calls count the layer again once `interval` has
    // passed since the last count, and otherwise repeat the last reading.
    float Coverage();
    // Forgets the counts: the next call describes the base again, as for a stage that comes to a
    // layer another stage has already worked on.
    void Restart();
    // Whether the latest Coverage() call counted afresh.
    bool Updated() const { return updated_; }

    // Bytes bytes[i * stride] for i < count whose value lies in [lo, hi] and whose mask byte (when
    // a mask is given) is 1.
    static size_t CountInRange(const uint8_t* bytes, size_t stride, const uint8_t* mask, size_t count, int lo,
                               int hi);

  private:
    PaintableTexture* Target();
    const uint8_t* Mask();
    float Ratio(const uint8_t* alpha, size_t stride);

    std::vector<uint8_t> mask_;
    size_t maskTexels_ = 0;
    bool maskBuilt_ = false;
    bool measured_ = false;
    bool updated_ = false;
    double lastCount_ = 0;
    float reading_ = 0;
};

}  // namespace engine
