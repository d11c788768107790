#pragma once

#include <memory>

#include "platform/render/detail/Shader.h"

namespace engine::detail {

// The handful of programs the renderer draws with, built on first use.
class ShaderLibrary {
  public:
    // What a material and mesh ask of the mesh shader beyond plain lit shading; each mix is its own
    // program. Without kTextured or kVertexColor the shader neither samples nor interpolates what
    // would only multiply by one.
    enum LitFeature : unsigned {
        kAlphaTest = 1,
        kUnlit = 2,
        kPremultiply = 4,
        kTextured = 8,
        kVertexColor = 16
    };
    static constexpr unsigned kLitVariants = 32;

    // meshes: hemisphere ambient, wrapped diffuse, Blinn-Phong highlight
    Shader& lit(unsigned features = 0);
    Shader& sky();      // full-screen gradient behind everything
    Shader& sprite();   // textured, vertex-coloured: UI, particles, lines
    Shader& outline();  // normals pushed out by a width in pixels, flat colour

  private:
    std::unique_ptr<Shader> lit_[kLitVariants], sky_, sprite_, outline_;
};

}  // namespace engine::detail
