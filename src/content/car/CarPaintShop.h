#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/car/CarLayout.h"
#include "content/car/CarModel.h"
#include "platform/MathTypes.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace content {

// Materials and procedural textures of one car in one look. Every part gets its own material and
// texture, laid out on its mesh's texture coordinates: a part can be painted, made transparent or
// ground down without touching any other. Texel alpha is 1 where a triangle covers it and 0 in the
// gaps between charts, so a coverage count measures the part's own surface.
class CarPaintShop {
  public:
    CarPaintShop(const CarModel& model, CarLook look, int variant, float texelsPerMetre);

    // `origin` places the mesh in car space, where rust, dirt and fading are decided.
    std::shared_ptr<engine::Material> Finish(CarFinish finish, const engine::Mesh& mesh,
                                             const engine::Vector3& origin, const std::string& name) const;
    // As Finish, but the material gets its texture at BakeOrdered. The parts ordered so far are
    // baked side by side on the machine's cores when one of their textures is first read; each
    // texture is the one Finish would make.
    std::shared_ptr<engine::Material> Order(CarFinish finish, std::shared_ptr<const engine::Mesh> mesh,
                                            const engine::Vector3& origin, const std::string& name);
    void BakeOrdered();
    // A part's material around a texture baked before for this car.
    std::shared_ptr<engine::Material> Dressed(CarFinish finish, std::shared_ptr<engine::Texture> texture,
                                              const std::string& name) const;
    // Small parts share one plain material per finish.
    std::shared_ptr<engine::Material> Shared(CarFinish finish) const;

    using Shader =
        std::function<engine::Color(const engine::Vector3& position, const engine::Vector3& normal)>;
    // Draws shader(position, normal) into the texels each triangle covers, then bleeds the colours
    // into the gaps (alpha 0 there).
    static std::shared_ptr<engine::Texture> Bake(const engine::Mesh& mesh, const engine::Vector3& origin,
                                                 int size, const Shader& shader);
    // The texture side that gives the mesh about texelsPerMetre.
    static int TextureSize(const engine::Mesh& mesh, float texelsPerMetre);

  private:
    struct Ordered {
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<const engine::Mesh> mesh;
        engine::Vector3 origin;
        CarFinish finish;
        int size;
    };

    Shader ShaderFor(CarFinish finish) const;
    void Surface(CarFinish finish, engine::Material& m) const;
    engine::Color BaseColor(CarFinish finish) const;

    const CarModel& model_;
    CarLook look_;
    float seed_;
    float texelsPerMetre_;
    std::vector<Ordered> orders_;
};

}  // namespace content
