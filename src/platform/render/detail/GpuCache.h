#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace engine::detail {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    uint64_t version = 0;
    // The GL front face of a closed mesh (whose back faces may be culled); 0 for an open one.
    unsigned frontFace = 0;
    // False when every vertex is white (or has no colour): the colours would only multiply by one.
    bool tinted = false;
    // Let go while unused; uploaded again with the same front face unless it changed meanwhile.
    bool released = false;
};

struct GpuTexture {
    unsigned id = 0;
    int width = 0, height = 0;
    uint64_t version = 0;
    bool linear = true, repeat = false;
    // Mip levels are made when the whole texture is uploaded; a texture that is then painted in
    // parts samples its top level only, rather than making them again for every stroke.
    bool mipmapped = false;
    bool coverageOnly = false;  // one alpha channel, read as white with that alpha
    // Let go while unused; when drawn again it is uploaded as it was (mipmapped only if it was).
    bool released = false;
};

// GL copies of CPU meshes and textures, uploaded again when their version changes (textures only
// in their dirty rectangle) and released once the CPU object is gone. A texture not drawn for a
// few sweeps gives its GL copy back too, and so does a mesh: caches keep cars no scene shows, and the
// driver's copy of a texture with its mip levels is bigger than the CPU one. A render-only texture
// lends its pixels to its GL copy while that lives, read back when anything touches them.
class GpuCache {
  public:
    GpuCache() = default;
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;
    ~GpuCache();

    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // withMips: the texture covers surfaces seen at any distance (meshes), not screen-sized sprites.
    unsigned Get(const std::shared_ptr<Texture>& texture, bool withMips = false);
    unsigned WhiteTexture();
    // Frees the copies of objects that no longer exist, and of meshes and textures that no Get
    // asked for since kIdleSweeps sweeps.
    void Sweep();
    static constexpr uint64_t kIdleSweeps = 4;

  private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        GpuMesh gpu;
        uint64_t usedAtSweep = 0;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        GpuTexture gpu;
        uint64_t usedAtSweep = 0;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Upload(Texture& texture, GpuTexture& gpu, bool withMips);
    // Whether an update in parts is sent as a whole new texture instead.
    static bool ReplacedWhole(const Texture& texture);
    static void Lend(Texture& texture, unsigned id);
    static void TakeBack(const TextureEntry& e);
    static void UploadCoverage(const Texture& texture, const Texture::Rect& rect, bool whole);
    static void Release(GpuMesh& gpu);
    static void Release(GpuTexture& gpu);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::shared_ptr<Texture> white_;
    uint64_t sweeps_ = 0;
};

}  // namespace engine::detail
