#include "platform/paint/StampBlend.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// y / 255 for y up to 65534, in shifts so that it vectorises.
inline uint32_t Div255(uint32_t y) {
    return (y + 1 + (y >> 8)) >> 8;
}
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    return Div255(a * b + 127);
}

inline uint32_t Toward(uint32_t from, uint32_t to, uint32_t w) {
    const uint32_t up = to > from ? to - from : 0, down = from > to ? from - to : 0;
    const uint32_t step = Div255((up | down) * w + 254);  // one of the two is 0
    const uint32_t rising = 0u - uint32_t(up != 0);       // a mask, not a branch
    return from + (step & rising) - (step & ~rising);
}

// Texels go through whole 32-bit words: byte-wise stores into the interleaved channels would
// defeat the vectoriser.
inline uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}
static_assert(std::endian::native == std::endian::little,
              "texel words are read as R | G << 8 | B << 16 | A << 24");
inline uint32_t Channel(uint32_t texel, int c) {
    return (texel >> (8 * c)) & 0xFF;
}
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

}  // namespace

// A second, AVX2 build of each loop where the compiler can pick one at load time: SSE2, the
// baseline, has no 32-bit vector multiply.
#if 0
#define SCRAPYARD_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SCRAPYARD_VECTOR_CLONES
#endif

SCRAPYARD_VECTOR_CLONES void StampBlend::AlphaOver(uint8_t* rgba, uint8_t* alpha, const uint8_t* w, int n,
                                                   const uint8_t color[4]) {
    const uint32_t r = color[0], g = color[1], b = color[2], ca = color[3];
    for (int i = 0; i < n; ++i) {
        const uint32_t p = Load(rgba + i * 4);
        const uint32_t sa = Mul255(ca, w[i]);
        const uint32_t na = Toward(Channel(p, 3), 255, sa);
        // The colour moves toward the paint by the paint's share of the new alpha.
        const float share = float(int32_t(sa)) * 255.0f / float(int32_t(std::max(na, 1u)));
        const uint32_t s = std::min(uint32_t(int32_t(share + 0.5f)), 255u);
        Store(rgba + i * 4, Pack(Toward(Channel(p, 0), r, s), Toward(Channel(p, 1), g, s),
                                 Toward(Channel(p, 2), b, s), na));
        alpha[i] = uint8_t(na);
    }
}

SCRAPYARD_VECTOR_CLONES void StampBlend::Erase(uint8_t* rgba, uint8_t* alpha, const uint8_t* w, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = Load(rgba + i * 4);
        const uint32_t a = Channel(p, 3);
        const uint32_t na = a - Div255(a * w[i] + 254);
        Store(rgba + i * 4, Pack(Channel(p, 0), Channel(p, 1), Channel(p, 2), na));
        alpha[i] = uint8_t(na);
    }
}

SCRAPYARD_VECTOR_CLONES void StampBlend::Restore(uint8_t* rgba, uint8_t* alpha, const uint8_t* base,
                                                 const uint8_t* w, int n, const uint8_t tint[4]) {
    if (Load(tint) == 0xFFFFFFFFu) return RestoreUntinted(rgba, alpha, base, w, n);
    const uint32_t tr = tint[0], tg = tint[1], tb = tint[2], ta = tint[3];
    for (int i = 0; i < n; ++i) {
        const uint32_t p = Load(rgba + i * 4), q = Load(base + i * 4), wi = w[i];
        const uint32_t na = Toward(Channel(p, 3), Mul255(Channel(q, 3), ta), wi);
        Store(rgba + i * 4, Pack(Toward(Channel(p, 0), Mul255(Channel(q, 0), tr), wi),
                                 Toward(Channel(p, 1), Mul255(Channel(q, 1), tg), wi),
                                 Toward(Channel(p, 2), Mul255(Channel(q, 2), tb), wi), na));
        alpha[i] = uint8_t(na);
    }
}

// The usual case, a white tint, without the four multiplications by it.
SCRAPYARD_VECTOR_CLONES void StampBlend::RestoreUntinted(uint8_t* rgba, uint8_t* alpha, const uint8_t* base,
                                                         const uint8_t* w, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = Load(rgba + i * 4), q = Load(base + i * 4), wi = w[i];
        const uint32_t na = Toward(Channel(p, 3), Channel(q, 3), wi);
        Store(rgba + i * 4,
              Pack(Toward(Channel(p, 0), Channel(q, 0), wi), Toward(Channel(p, 1), Channel(q, 1), wi),
                   Toward(Channel(p, 2), Channel(q, 2), wi), na));
        alpha[i] = uint8_t(na);
    }
}

}  // namespace engine
