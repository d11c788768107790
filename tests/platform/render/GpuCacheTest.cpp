#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/render/detail/GpuCache.h"
#include "support/RenderWindowTest.h"

namespace engine {
namespace {

// The GL copy of a texture, level 0, as RGBA bytes.
std::vector<uint8_t> Uploaded(unsigned id, const Texture& texture) {
    std::vector<uint8_t> rgba(size_t(texture.width()) * texture.height() * 4);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

std::vector<uint8_t> Expected(const Texture& texture) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            Color c = texture.GetPixel(x, y);
            for (int k = 0; k < 4; ++k) rgba.push_back(uint8_t(c[k] * 255 + 0.5f));
        }
    return rgba;
}

GLint MinFilter(unsigned id) {
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    return filter;
}

class GpuCacheTest : public testing_support::RenderWindowTest {};

// A texture no draw asked for over a few sweeps gives its GL copy back, and one asked for at every
// sweep keeps it; drawn again, the released one is the same picture with the same mip choice: a
// texture painted in parts after its first upload stays on its top level.
TEST_F(GpuCacheTest, AnIdleTextureIsLetGoAndComesBackAsItWas) {
    struct Case {
        const char* kind;
        bool paintedAfterUpload;
        GLint minFilter;
    };
    for (const Case& c : {Case{"whole", false, GL_LINEAR_MIPMAP_LINEAR}, Case{"painted", true, GL_LINEAR}}) {
        SCOPED_TRACE(c.kind);
        detail::GpuCache cache;
        auto idle = std::make_shared<Texture>(4, 2, Color(0.2f, 0.4f, 0.6f, 1));
        auto busy = std::make_shared<Texture>(2, 2, Color(1, 0, 0, 1));
        const unsigned first = cache.Get(idle, true);
        if (c.paintedAfterUpload) {
            idle->SetPixel(3, 1, Color(1, 1, 0, 1));
            cache.Get(idle, true);
        }
        const unsigned kept = cache.Get(busy, true);
        for (uint64_t s = 0; s <= detail::GpuCache::kIdleSweeps; ++s) {
            cache.Sweep();
            EXPECT_EQ(cache.Get(busy, true), kept);
        }
        EXPECT_TRUE(glIsTexture(kept));
        EXPECT_FALSE(glIsTexture(first)) << "the idle copy is deleted";

        idle->SetPixel(0, 0, Color(0, 1, 0, 1));  // a write while released shows too
        const unsigned again = cache.Get(idle, true);
        ASSERT_TRUE(glIsTexture(again));
        EXPECT_EQ(Uploaded(again, *idle), Expected(*idle));
        EXPECT_EQ(MinFilter(again), c.minFilter);
    }
}

// A render-only texture lends its pixels to its GL copy: read, they come back exact; let go while
// idle, or with the cache, it takes them back first. Any other texture keeps its own.
TEST_F(GpuCacheTest, ARenderOnlyTextureLendsItsPixelsToItsGlCopyWhileThatLives) {
    enum class Then { Read, Idle, CacheGone };
    struct Case {
        const char* kind;
        bool renderOnly;
        Then then;
    };
    for (const Case& c : {Case{"read", true, Then::Read}, Case{"idle", true, Then::Idle},
                          Case{"cache gone", true, Then::CacheGone}, Case{"any other", false, Then::Read}}) {
        SCOPED_TRACE(c.kind);
        auto texture = std::make_shared<Texture>(5, 3, Color(0.2f, 0.4f, 0.6f, 1));
        texture->SetPixel(4, 2, Color(1, 0.5f, 0, 0.5f));
        const std::vector<uint8_t> pixels = Expected(*texture);
        texture->renderOnly = c.renderOnly;
        auto cache = std::make_unique<detail::GpuCache>();
        cache->Get(texture, true);
        EXPECT_EQ(texture->pixelsLent(), c.renderOnly);
        if (c.then == Then::Idle) {
            for (uint64_t s = 0; s <= detail::GpuCache::kIdleSweeps; ++s) cache->Sweep();
            EXPECT_FALSE(texture->pixelsLent());
        }
        if (c.then == Then::CacheGone) {
            cache.reset();
            EXPECT_FALSE(texture->pixelsLent());
        }
        EXPECT_EQ(Expected(*texture), pixels);
        EXPECT_FALSE(texture->pixelsLent());
    }
}

// A mesh no draw asked for over a few sweeps gives its buffers back; drawn again it keeps the side
// it was culled from, unless it was bent meanwhile: a mesh changed after its first upload is drawn
// from both sides.
TEST_F(GpuCacheTest, AnIdleMeshIsLetGoAndComesBackFacingAsBefore) {
    struct Case {
        const char* kind;
        bool bentWhileLetGo;
    };
    for (const Case& c : {Case{"unchanged", false}, Case{"bent while let go", true}}) {
        SCOPED_TRACE(c.kind);
        detail::GpuCache cache;
        std::shared_ptr<Mesh> box = Primitives::Cube(), busy = Primitives::Quad();
        const detail::GpuMesh* gpu = cache.Get(box);
        ASSERT_TRUE(gpu);
        const unsigned firstVao = gpu->vao, frontFace = gpu->frontFace;
        ASSERT_NE(frontFace, 0u) << "a closed box";
        const unsigned keptVao = cache.Get(busy)->vao;
        for (uint64_t s = 0; s <= detail::GpuCache::kIdleSweeps; ++s) {
            cache.Sweep();
            EXPECT_EQ(cache.Get(busy)->vao, keptVao);
        }
        EXPECT_TRUE(glIsVertexArray(keptVao));
        EXPECT_FALSE(glIsVertexArray(firstVao)) << "the idle copy is deleted";

        if (c.bentWhileLetGo) {
            box->positions[0] *= 1.5f;
            box->MarkChanged();
        }
        gpu = cache.Get(box);
        ASSERT_TRUE(gpu);
        EXPECT_TRUE(glIsVertexArray(gpu->vao));
        EXPECT_EQ(gpu->indexCount, int(box->indices.size()));
        EXPECT_EQ(gpu->frontFace, c.bentWhileLetGo ? 0u : frontFace);
    }
}

}  // namespace
}  // namespace engine
