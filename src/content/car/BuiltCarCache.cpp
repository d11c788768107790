/*
 * Keeps recently built cars in one list, newest use first, and hands them out as shared pointers.
 * Find moves its hit to the front, and Keep adds at the front and then drops what does not fit the
 * budget, so the order decides what survives. A dropped car lives on while someone still holds it.
 */
#include "content/car/BuiltCarCache.h"

#include <list>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

struct Entry {
    CarModel model;
    CarLook look;
    int wreckVariant;
    float texelsPerMetre;
    std::shared_ptr<const BuiltCar> car;

    bool Matches(const CarModel& m, const CarBuildOptions& o) const {
        return texelsPerMetre == o.texelsPerMetre && SameShape(m, o);
    }
    // Leaves out the texel density, which affects the textures but not the meshes.
    bool SameShape(const CarModel& m, const CarBuildOptions& o) const {
        return look == o.look && wreckVariant == o.wreckVariant && model == m;
    }
};

// Most recently used first.
std::list<Entry>& Entries() {
    static std::list<Entry> entries;
    return entries;
}

size_t MeshBytes(const engine::Mesh* mesh) {
    if (!mesh) return 0;
    return mesh->positions.size() * sizeof(engine::Vector3) * 2 + mesh->uvs.size() * sizeof(engine::Vector2) +
           mesh->colors.size() * sizeof(engine::Color) + mesh->indices.size() * sizeof(uint32_t);
}

}  // namespace

size_t BuiltCar::Bytes() const {
    size_t bytes = MeshBytes(screw.get()) + MeshBytes(nut.get());
    for (const BuiltPart& part : parts) {
        bytes += MeshBytes(part.mesh.get()) + MeshBytes(part.hits.get());
        // Four bytes a pixel: a 1024 by 1024 texture counts as 4 MiB.
        if (part.texture) bytes += size_t(part.texture->width()) * part.texture->height() * 4;
    }
    return bytes;
}

std::shared_ptr<const BuiltCar> BuiltCarCache::Find(const CarModel& model, const CarBuildOptions& options) {
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->Matches(model, options)) {
            // Splicing relinks the node without copying the entry, so `it` is still valid on the
            // next line.
            entries.splice(entries.begin(), entries, it);
            return it->car;
        }
    return nullptr;
}

std::shared_ptr<const BuiltCar> BuiltCarCache::FindShape(const CarModel& model,
                                                         const CarBuildOptions& options) {
    for (const Entry& entry : Entries())
        if (entry.SameShape(model, options)) return entry.car;
    return nullptr;
}

void BuiltCarCache::Keep(const CarModel& model, const CarBuildOptions& options,
                         std::shared_ptr<const BuiltCar> car) {
    auto& entries = Entries();
    entries.push_front({model, options.look, options.wreckVariant, options.texelsPerMetre, std::move(car)});
    size_t total = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        // Walks from newest to oldest and skips only what does not fit. With 64 MiB, cars of 30,
        // 40 and 20 keep the first and third: 30 + 40 is over, 30 + 20 is not.
        const size_t bytes = it->car->Bytes();
        // The newest car stays even when it alone is over the budget.
        if (it != entries.begin() && total + bytes > kBudgetBytes) {
            it = entries.erase(it);
            continue;
        }
        total += bytes;
        ++it;
    }
}

void BuiltCarCache::Clear() {
    Entries().clear();
}

}  // namespace content
