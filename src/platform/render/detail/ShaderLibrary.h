#pragma once

#include <memory>

#include "platform/render/detail/Shader.h"

namespace engine::detail {

// The handful of programs the renderer draws with, built on first use.
class ShaderLibrary {
  public:
    Shader& lit();      // meshes: hemisphere ambient, wrapped diffuse, Blinn-Phong highlight
    Shader& sky();      // full-screen gradient behind everything
    Shader& sprite();   // textured, vertex-coloured: UI, particles, lines
    Shader& outline();  // normals pushed out by a width in pixels, flat colour

  private:
    std::unique_ptr<Shader> lit_, sky_, sprite_, outline_;
};

}  // namespace engine::detail
