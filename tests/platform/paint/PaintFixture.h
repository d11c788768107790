#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace painttest {

using namespace engine;

// A quad in the xy plane facing -z, from `lo` to `hi`, with texture coordinates `uvLo` to `uvHi`.
inline void AddQuad(Mesh& m, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi) {
    auto b = static_cast<uint32_t>(m.positions.size());
    // One vertex at a time: inserting a list into an empty vector trips GCC 12's
    // -Wstringop-overflow false positive.
    const Vector3 corners[] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    const Vector2 uvs[] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.uvs.push_back(uvs[i]);
        m.normals.push_back(Vector3(0, 0, -1));
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(b + i);
}

// A 2 x 2 quad centred on the origin mapped onto the whole texture: 1 world unit is half the texture.
inline std::shared_ptr<Mesh> FullQuad() {
    auto m = std::make_shared<Mesh>();
    AddQuad(*m, {-1, -1}, {1, 1}, {0, 0}, {1, 1});
    m->MarkChanged();
    return m;
}

inline std::shared_ptr<Texture> Solid(int w, int h, Color c) {
    return std::make_shared<Texture>(w, h, c);
}

// A part showing `mesh` with a paint layer of size x size over `base`, and a mesh collider.
inline PaintableTexture* MakePart(std::shared_ptr<Mesh> mesh, int size, std::shared_ptr<Texture> base,
                                  const std::string& name = "Part") {
    auto* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->mesh = mesh;
    auto material = std::make_shared<Material>();
    material->mainTexture = std::move(base);
    go->AddComponent<MeshRenderer>()->sharedMaterial = material;
    go->AddComponent<MeshCollider>()->sharedMesh = mesh;
    auto* paint = go->AddComponent<PaintableTexture>();
    paint->textureWidth = paint->textureHeight = size;
    return paint;
}

inline const uint8_t* Texel(PaintableTexture& p, int x, int y) {
    return p.texture().pixels() + (size_t(y) * p.width() + x) * 4;
}

// Texels whose four bytes differ between the layer and `before`.
inline std::vector<int> ChangedTexels(PaintableTexture& p, const std::vector<uint8_t>& before) {
    std::vector<int> out;
    const uint8_t* now = p.texture().pixels();
    for (int i = 0; i < p.width() * p.height(); ++i)
        for (int c = 0; c < 4; ++c)
            if (now[i * 4 + c] != before[size_t(i) * 4 + c]) {
                out.push_back(i);
                break;
            }
    return out;
}

inline std::vector<uint8_t> Pixels(PaintableTexture& p) {
    const uint8_t* px = p.texture().pixels();
    return {px, px + size_t(p.width()) * p.height() * 4};
}

}  // namespace painttest
