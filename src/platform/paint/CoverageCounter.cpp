/*
 * Measures what share of a texture's texels has alpha on one side of a threshold. Coverage decides
 * whether a new count is due and which alpha bytes to read, the base image's or the layer's; Ratio
 * turns the threshold into an inclusive byte range and divides the matches by the texels that
 * count. Between counts the last reading is repeated.
 */
#include "platform/paint/CoverageCounter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Time.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/paint/UvMask.h"
#include "platform/render/MeshFilter.h"

namespace engine {
namespace {

// As the routine scheduler's waits: a period that has passed up to float noise has passed.
constexpr double kTimeTolerance = 1e-6;

// One comparison tests both ends, because bytes below lo wrap round to large values. With lo 128
// and span 127, 200 becomes 72 and passes, while 100 becomes 228 and fails. The bitwise AND needs
// mask bytes of exactly 0 or 1.
template <size_t Stride>
size_t CountStrided(const uint8_t* bytes, const uint8_t* mask, size_t count, uint8_t lo, uint8_t span) {
    uint32_t total = 0;
    if (mask) {
        for (size_t i = 0; i < count; ++i) total += (uint8_t(bytes[i * Stride] - lo) <= span) & mask[i];
    } else {
        for (size_t i = 0; i < count; ++i) total += uint8_t(bytes[i * Stride] - lo) <= span;
    }
    return total;
}

}  // namespace

size_t CoverageCounter::CountInRange(const uint8_t* bytes, size_t stride, const uint8_t* mask, size_t count,
                                     int lo, int hi) {
    lo = std::max(lo, 0);
    hi = std::min(hi, 255);
    if (lo > hi) return 0;
    auto l = uint8_t(lo), span = uint8_t(hi - lo);
    if (stride == 1) return CountStrided<1>(bytes, mask, count, l, span);
    if (stride == 4) return CountStrided<4>(bytes, mask, count, l, span);
    size_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += (uint8_t(bytes[i * stride] - l) <= span) && (!mask || mask[i]);
    return total;
}

float CoverageCounter::Coverage() {
    PaintableTexture* target = Target();
    updated_ = false;
    if (!target) return reading_;
    const double now = Time::timeAsDouble();
    if (!measured_) {
        // Alpha is the fourth byte of each base pixel, hence the offset of 3 and stride of 4.
        reading_ = Ratio(target->base().pixels() + 3, 4);
    } else if (now + kTimeTolerance >= lastCount_ + interval) {
        reading_ = Ratio(target->alphaPlane().data(), 1);
    } else {
        return reading_;
    }
    measured_ = true;
    updated_ = true;
    lastCount_ = now;
    return reading_;
}

void CoverageCounter::Restart() {
    measured_ = false;
    updated_ = false;
}

PaintableTexture* CoverageCounter::Target() {
    if (!paintable) paintable = GetComponent<PaintableTexture>();
    return paintable;
}

// Built once, at the first masked count, and kept through Restart. Without a mesh it stays empty
// and every texel counts. Needs a non-null paintable, which Coverage checks first.
const uint8_t* CoverageCounter::Mask() {
    if (!useUvMask) return nullptr;
    if (!maskBuilt_) {
        maskBuilt_ = true;
        auto* filter = paintable->GetComponent<MeshFilter>();
        if (filter && filter->mesh)
            mask_ = UvMask::Rasterize(*filter->mesh, paintable->width(), paintable->height());
        maskTexels_ = std::accumulate(mask_.begin(), mask_.end(), size_t(0));
    }
    return mask_.empty() ? nullptr : mask_.data();
}

float CoverageCounter::Ratio(const uint8_t* alpha, size_t stride) {
    const size_t texels = size_t(paintable->width()) * paintable->height();
    const uint8_t* mask = Mask();
    const size_t counted = mask ? maskTexels_ : texels;
    if (counted == 0) return 0;
    // alpha / 255 above t is alpha above 255 t, and below t is below it.
    const double edge = double(threshold) * 255.0;
    // Clamped so the casts to int stay in range. Threshold 0.5 gives edge 127.5: Above counts
    // 128..255 and Below 0..127. An alpha equal to the edge counts for neither, so Above 1.0
    // yields the empty range 256..255 and a result of 0.
    const double clampedEdge = std::clamp(edge, -1.0, 256.0);
    int lo = 0, hi = 255;
    if (comparison == Comparison::Above)
        lo = int(std::floor(clampedEdge)) + 1;
    else
        hi = int(std::ceil(clampedEdge)) - 1;
    return float(double(CountInRange(alpha, stride, mask, texels, lo, hi)) / double(counted));
}

}  // namespace engine
