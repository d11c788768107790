/*
 * Keeps GL buffers and textures in step with CPU meshes and textures, keyed by object address. A
 * lookup compares the stored version with the object's and uploads on a difference, while a sweep
 * deletes copies whose object is gone or has not been asked for lately. Entries hold weak
 * references, so they keep no caller's object alive and can tell a reused address from the
 * original. A texture's pixels may live in the GL copy alone, so they are read back before that
 * copy is deleted. The GL context must be current for uploads and deletions, the destructor's
 * included.
 */
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/MeshWinding.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace engine::detail {
namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) Release(e.gpu);
    for (auto& [key, e] : textures_) {
        TakeBack(e);
        Release(e.gpu);
    }
}

void GpuCache::Lend(Texture& texture, unsigned id) {
    // The reader holds the GL id by value, so whoever deletes that id has to take the pixels back
    // first.
    texture.LendPixels([id, thread = std::this_thread::get_id(), name = texture.name](uint8_t* into) {
        if (std::this_thread::get_id() != thread)
            throw std::logic_error("texture '" + name + "' was read off the renderer's thread");
        // A read can come in the middle of a pass, so the binding found here is put back and the
        // next draw still samples its own texture.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, into);
        glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    });
}

void GpuCache::TakeBack(const TextureEntry& e) {
    // Calling pixels() is what runs the reader set by Lend; its result is not needed here.
    if (std::shared_ptr<Texture> texture = e.source.lock(); texture && texture->pixelsLent())
        texture->pixels();
}

// The returned pointer stays good while other meshes are added, since unordered_map does not move
// its elements, but a Sweep may erase the entry. Null means there is nothing to draw.
const GpuMesh* GpuCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->empty()) return nullptr;
    auto& e = meshes_[mesh.get()];
    // A new mesh may reuse a freed one's address.
    if (e.source.lock() != mesh) {
        e.source = mesh;
        // Version 0 stands for never uploaded: it forces an upload and has the winding examined
        // afresh. The old vao and buffers are kept and refilled.
        e.gpu.version = 0;
        e.gpu.released = false;
    }
    e.usedAtSweep = sweeps_;
    if (e.gpu.version != mesh->version() || e.gpu.released) Upload(*mesh, e.gpu);
    return &e.gpu;
}

unsigned GpuCache::Get(const std::shared_ptr<Texture>& texture, bool withMips) {
    if (!texture) return WhiteTexture();
    auto& e = textures_[texture.get()];
    if (e.source.lock() != texture) {
        e.source = texture;
        e.gpu.version = 0;
        e.gpu.released = false;
    }
    e.usedAtSweep = sweeps_;
    // A change of filter or wrap alone also goes to Upload, which then sends no pixels and just
    // sets the parameters. Asking for mips on an up-to-date copy adds no levels.
    if (e.gpu.version != texture->version() || e.gpu.linear != texture->filterLinear ||
        e.gpu.repeat != texture->repeat)
        Upload(*texture, e.gpu, withMips);
    return e.gpu.id;
}

unsigned GpuCache::WhiteTexture() {
    if (!white_) white_ = std::make_shared<Texture>(1, 1, Color(1));
    return Get(white_);
}

void GpuCache::Sweep() {
    ++sweeps_;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        MeshEntry& e = it->second;
        if (e.source.expired()) {
            Release(e.gpu);
            it = meshes_.erase(it);
            continue;
        }
        // A mesh last used at sweep 10 is kept up to sweep 14 and let go at 15. Its entry stays,
        // as the mesh still exists.
        if (e.gpu.vao && sweeps_ - e.usedAtSweep > kIdleSweeps) {
            const GpuMesh kept = e.gpu;
            Release(e.gpu);
            // Release clears the whole struct, so these are put back: with them Upload can
            // recognise an unchanged mesh and skip examining its winding.
            e.gpu.version = kept.version;
            e.gpu.frontFace = kept.frontFace;
            e.gpu.released = true;
        }
        ++it;
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        TextureEntry& e = it->second;
        if (e.source.expired()) {
            Release(e.gpu);
            it = textures_.erase(it);
            continue;
        }
        if (e.gpu.id && sweeps_ - e.usedAtSweep > kIdleSweeps) {
            TakeBack(e);
            const bool mipmapped = e.gpu.mipmapped;
            Release(e.gpu);
            // The version stays 0 here, unlike for meshes, so the next Get sends the whole
            // texture; this flag tells it whether to make the mip levels again.
            e.gpu.mipmapped = mipmapped;
            e.gpu.released = true;
        }
        ++it;
    }
}

void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const size_t n = mesh.positions.size();
    std::vector<float> data(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        float* v = &data[i * kFloatsPerVertex];
        Vector3 p = mesh.positions[i];
        Vector3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1);
        float vals[kFloatsPerVertex] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(vals, vals + kFloatsPerVertex, v);
    }
    // Indices past the vertex array would read out of bounds on the GPU.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Bad triangles are dropped whole, so the rest keep their grouping by three. An incomplete one
    // at the end is left out too: of 7 indices, the last is ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (mesh.indices[i] < n && mesh.indices[i + 1] < n && mesh.indices[i + 2] < n)
            indices.insert(indices.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});

    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    // The vao records the index buffer and the attribute layout, so it must be bound before either
    // is set.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    const int stride = kFloatsPerVertex * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
    glBindVertexArray(0);
    // Both flags must be read before the fields they come from are overwritten below.
    const bool first = gpu.version == 0;
    const bool unchangedSinceReleased = gpu.released && gpu.version == mesh.version();
    gpu.released = false;
    gpu.tinted = std::any_of(mesh.colors.begin(), mesh.colors.begin() + std::min(mesh.colors.size(), n),
                             [](const Color& c) { return c != Color(1); });
    gpu.indexCount = static_cast<int>(indices.size());
    gpu.version = mesh.version();
    // A mesh changed after its first upload is being bent or cut: it is drawn from both sides
    // rather than examined again at every change.
    // y up and z forward keep screen winding as the world's: triangles whose cross points into the
    // volume turn counter-clockwise on screen where their outside faces the camera.
    if (unchangedSinceReleased) return;  // its front face stands
    MeshWinding::Kind winding = MeshWinding::Kind::Open;
    if (first)
        winding = mesh.backFacesHidden ? MeshWinding::Facing(mesh.positions, indices)
                                       : MeshWinding::Of(mesh.positions, indices);
    switch (winding) {
        case MeshWinding::Kind::Open:
            gpu.frontFace = 0;
            break;
        case MeshWinding::Kind::CrossInward:
            gpu.frontFace = GL_CCW;
            break;
        case MeshWinding::Kind::CrossOutward:
            gpu.frontFace = GL_CW;
            break;
    }
}

void GpuCache::Upload(Texture& texture, GpuTexture& gpu, bool withMips) {
    const auto& dirty = texture.dirtyRect();
    // A switch to or from coverage counts as a resize: the storage format and swizzle differ, and
    // a partial update cannot change them.
    bool resized = gpu.width != texture.width() || gpu.height != texture.height() ||
                   gpu.coverageOnly != texture.alphaOnGpuOnly();
    bool whole = resized || gpu.version == 0;
    // Software GL waits for every queued frame that reads a texture before writing into it: a small
    // sprite redrawn each frame stalled 60 ms a time. Under a new name nothing waits.
    if (gpu.id && (whole || (!dirty.empty() && ReplacedWhole(texture)))) {
        if (!whole) withMips = false;  // as after any update in parts: the top level alone
        whole = true;
        if (texture.pixelsLent()) texture.pixels();  // read back before the copy holding them goes
        Release(gpu);
    }
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (whole) {
        gpu.coverageOnly = texture.alphaOnGpuOnly();
        if (gpu.coverageOnly)
            UploadCoverage(texture, {0, 0, texture.width(), texture.height()}, true);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, texture.pixels());
        // A coverage texture stores alpha in its red channel; this makes shaders read it as (1, 1,
        // 1, alpha).
        const GLint swizzle[4] = {gpu.coverageOnly ? GL_ONE : GL_RED, gpu.coverageOnly ? GL_ONE : GL_GREEN,
                                  gpu.coverageOnly ? GL_ONE : GL_BLUE, gpu.coverageOnly ? GL_RED : GL_ALPHA};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        gpu.width = texture.width();
        gpu.height = texture.height();
        // After an idle release the old flag has a say: a copy that had lost its mip levels to
        // partial painting does not regain them here.
        gpu.mipmapped = withMips && texture.filterLinear && (!gpu.released || gpu.mipmapped);
        gpu.released = false;
        if (gpu.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        // The reader fetches four channels, which a coverage copy does not hold, so that kind is
        // not lent.
        if (texture.renderOnly && !gpu.coverageOnly) Lend(texture, gpu.id);
    } else if (!dirty.empty() && gpu.coverageOnly) {
        gpu.mipmapped = false;
        UploadCoverage(texture, dirty, false);
    } else if (!dirty.empty()) {
        gpu.mipmapped = false;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
        // In a texture 256 wide, a rectangle at (10, 2) starts (2 * 256 + 10) * 4 = 2088 bytes in.
        // The row length makes GL step over the rest of each source row.
        const uint8_t* start = texture.pixels() + (size_t(dirty.y) * texture.width() + dirty.x) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x, dirty.y, dirty.w, dirty.h, GL_RGBA, GL_UNSIGNED_BYTE,
                        start);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    texture.ClearDirty();
    GLint filter = texture.filterLinear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The min filter may use mip levels only if they exist, or the texture is incomplete.
    // Switching to nearest drops the flag, and switching back does not restore it.
    gpu.mipmapped = gpu.mipmapped && texture.filterLinear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gpu.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.linear = texture.filterLinear;
    gpu.repeat = texture.repeat;
    gpu.version = texture.version();
}

bool GpuCache::ReplacedWhole(const Texture& texture) {
    constexpr size_t kMostBytes = 1 << 20;  // sent again whole in well under a millisecond
    // 512 x 512 at 4 bytes is exactly 1 << 20 and still qualifies, as does a 1024 x 1024 coverage
    // texture at 1 byte. Larger ones are updated in place.
    return size_t(texture.width()) * size_t(texture.height()) * (texture.alphaOnGpuOnly() ? 1 : 4) <=
           kMostBytes;
}

// Expects the texture bound and the unpack alignment at 1, as Upload sets them; the default of 4
// would skew rows whose width is not a multiple of 4. For a whole upload the rectangle's size
// becomes the texture's.
void GpuCache::UploadCoverage(const Texture& texture, const Texture::Rect& rect, bool whole) {
    const uint8_t* pixels = texture.pixels();
    std::vector<uint8_t> alpha;
    if (texture.channels() == 1) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
        pixels += size_t(rect.y) * texture.width() + rect.x;
    } else {
        alpha.resize(size_t(rect.w) * rect.h);
        for (int y = 0; y < rect.h; ++y) {
            const uint8_t* row = pixels + (size_t(rect.y + y) * texture.width() + rect.x) * 4;
            for (int x = 0; x < rect.w; ++x) alpha[size_t(y) * rect.w + x] = row[x * 4 + 3];
        }
        pixels = alpha.data();
    }
    if (whole)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, rect.w, rect.h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // Row length is context state: left set, it would make the next tightly packed upload read the
    // wrong rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GpuCache::Release(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    // With the ids back at zero a second release deletes nothing, and the next upload makes new
    // names.
    gpu = {};
}

void GpuCache::Release(GpuTexture& gpu) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu = {};
}

}  // namespace engine::detail
